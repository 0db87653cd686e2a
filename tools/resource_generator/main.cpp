// The resource generator: reads a resource list and the files it names, checks them, and writes
// the executable's resource table as C++.
//   quenkar_resource_generator LIST OUTPUT.cpp
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tools/resource_generator/little_endian.h"
#include "tools/resource_generator/module_layout.h"
#include "tools/resource_generator/resource_script.h"
#include "tools/resource_generator/table_writer.h"

namespace {

// Parses the resource list, feeds its entries in order to a ModuleLayout, and writes the finished
// table. The exit code is 2 for wrong usage, 1 for a reported failure and 0 otherwise.
bool ReadFile(const std::filesystem::path& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quenkar::tools;
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " LIST OUTPUT.cpp\n";
    return 2;
  }
  const std::filesystem::path listPath = argv[1];
  std::string script;
  if (!ReadFile(listPath, script)) {
    std::cerr << listPath.string() << ": cannot read the resource list\n";
    return 1;
  }
  // Declared outside the try so that the FormatError handler can still name the entry being laid
  // out.
  int line = 0;
  try {
    ModuleLayout layout;
    // The whole list is parsed before the first resource file is opened, so a syntax error
    // anywhere in it is reported ahead of a missing file. Paths are resolved against the list's
    // own folder.
    for (const ScriptEntry& entry : ParseResourceScript(script, listPath.parent_path())) {
      line = entry.line;
      // Menus and string tables carry their content in the entry itself.
      if (entry.file.empty()) {
        layout.Add(entry);
        continue;
      }
      std::string file;
      if (!ReadFile(entry.file, file)) throw FormatError("cannot read " + entry.file.string());
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
      try {
        layout.Add(entry, {bytes, file.size()});
      } catch (const FormatError& error) {
        // Rethrown with the path in front, as the layout code sees just the bytes.
        throw FormatError(entry.file.string() + ": " + error.what());
      }
    }
    // Built in memory first, so a failure up to this point leaves an existing output file
    // untouched.
    std::ostringstream table;
    WriteResourceTable(table, layout.Resources(), listPath.filename().string());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!(out << table.str())) {
      std::cerr << argv[2] << ": cannot write the resource table\n";
      return 1;
    }
  } catch (const ScriptError& error) {
    std::cerr << listPath.string() << ":" << error.lineNumber << ": " << error.what() << "\n";
    return 1;
  } catch (const FormatError& error) {
    std::cerr << listPath.string() << ":" << line << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
