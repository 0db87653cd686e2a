#include "tools/resource_generator/table_writer.h"

#include <cstdio>

namespace quenkar::tools {

namespace {

void WriteBytes(std::ostream& out, std::size_t index, const std::vector<std::uint8_t>& data) {
  out << "alignas(8) constexpr unsigned char kData" << index << "[] = {";
  if (data.empty()) out << "0";  // a C++ array cannot be empty; the table says size 0
  for (std::size_t i = 0; i < data.size(); ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x,", data[i]);
    out << (i % 16 == 0 ? "\n    " : " ") << hex;
  }
  out << "\n};\n";
}

}  // namespace

void WriteResourceTable(std::ostream& out, const std::vector<LaidOutResource>& resources,
                        const std::string& scriptName) {
  out << "// Generated from " << scriptName << " by the resource generator. Do not edit.\n"
      << "#include \"platform/kernel32/embedded_resources.h\"\n\n"
      << "namespace {\n\n";
  for (std::size_t i = 0; i < resources.size(); ++i) WriteBytes(out, i, resources[i].data);
  if (!resources.empty()) {
    out << "\nconstexpr quenkar::layer::EmbeddedResource kResources[] = {\n";
    for (std::size_t i = 0; i < resources.size(); ++i) {
      const LaidOutResource& r = resources[i];
      out << "    {" << r.type << ", " << r.id << ", "
          << (r.id ? std::string("nullptr") : "\"" + r.name + "\"") << ", kData" << i << ", "
          << r.data.size() << "},\n";
    }
    out << "};\n";
  }
  out << "\n}  // namespace\n\n"
      << "std::span<const quenkar::layer::EmbeddedResource> "
         "quenkar::layer::EmbeddedResources() {\n"
      << (resources.empty() ? "  return {};\n" : "  return kResources;\n") << "}\n";
}

}  // namespace quenkar::tools
