/*
 * Registers a small set of resources and checks how the Win32 resource calls find, load and read
 * them. The fixture fills the table before each test; a test then takes a handle from
 * FindResourceA and reads its bytes through LoadResource, LockResource and SizeofResource. The
 * cases cover the accepted spellings of a name or type, the error left by a miss, handles and
 * modules that do not belong, and the lifetime of registered bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

std::vector<BYTE> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The length comes from SizeofResource because the registered bytes carry no terminating zero. A
// null pointer becomes "<null>", so a failed load shows up as a mismatch instead of a std::string
// built from null.
std::string Data(HRSRC resource) {
  const HGLOBAL handle = LoadResource(nullptr, resource);
  const auto* data = static_cast<const char*>(LockResource(handle));
  return data ? std::string(data, SizeofResource(nullptr, resource)) : std::string("<null>");
}

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(quenkar::testing::AddResource(RT_RCDATA, "Greeting", Bytes("hello")));
    ASSERT_TRUE(quenkar::testing::AddResource(RT_RCDATA, MAKEINTRESOURCE(258), Bytes("number")));
    ASSERT_TRUE(quenkar::testing::AddResource(RT_GROUP_ICON, "APPICON", Bytes("icon")));
    // Registered under the text "#7" but looked up below as the number 7, so both spellings have
    // to name the same entry.
    ASSERT_TRUE(quenkar::testing::AddResource("CUSTOM", "#7", Bytes("custom")));
  }
};

TEST_F(Resources, FindsByNumberNameHashFormAndAnyCase) {
  struct Case {
    LPCSTR name;
    LPCSTR type;
    const char* data;
  };
  const Case cases[] = {
      {"Greeting", RT_RCDATA, "hello"},
      {"GREETING", RT_RCDATA, "hello"},
      {"greeting", MAKEINTRESOURCE(10), "hello"},
      {"greeting", "#10", "hello"},
      {MAKEINTRESOURCE(258), RT_RCDATA, "number"},
      {"#258", RT_RCDATA, "number"},
      {"appicon", RT_GROUP_ICON, "icon"},
      {MAKEINTRESOURCE(7), "custom", "custom"},
  };
  for (const Case& c : cases) {
    const HRSRC found = FindResourceA(nullptr, c.name, c.type);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Data(found), c.data);
    // A null module and the executable's own handle must lead to the same HRSRC, not merely to
    // equal bytes.
    EXPECT_EQ(FindResourceA(GetModuleHandleA(nullptr), c.name, c.type), found);
  }
}

TEST_F(Resources, MissesReportWhetherTheTypeOrTheNameWasMissing) {
  struct Case {
    LPCSTR name;
    LPCSTR type;
    DWORD error;
  };
  // The type decides first: no dialog was registered, so RT_DIALOG gives the type error, while
  // RT_GROUP_ICON holds APPICON and gives the name error for "Greeting". Cutting "#65794" to 16
  // bits would wrongly hit 258.
  const Case cases[] = {
      {"APPICON", RT_GROUP_CURSOR, ERROR_RESOURCE_NAME_NOT_FOUND},  // same name, other type
      {"Greeting", RT_DIALOG, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"Greeting", "DIALOG", ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"Greeting", RT_GROUP_ICON, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"Greetings", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCE(259), RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"#0258x", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"#0", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"#65794", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},  // 258 + 65536 is no identifier
      {"", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {nullptr, RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"Greeting", nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // Cleared for each row so that an error left by the row before cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(FindResourceA(nullptr, c.name, c.type), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST_F(Resources, OtherModulesAndForgedHandlesFailWithoutTouchingMemory) {
  const HMODULE other = reinterpret_cast<HMODULE>(0x10000000);
  EXPECT_EQ(FindResourceA(other, "Greeting", RT_RCDATA), nullptr);
  const HRSRC found = FindResourceA(nullptr, "Greeting", RT_RCDATA);
  EXPECT_EQ(LoadResource(other, found), nullptr);
  EXPECT_EQ(SizeofResource(other, found), 0u);

  int notAResource = 0;
  // A readable address that did not come from FindResourceA; the calls must answer null or zero
  // for it.
  const auto forged = reinterpret_cast<HRSRC>(&notAResource);
  EXPECT_EQ(LoadResource(nullptr, forged), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, forged), 0u);
  EXPECT_EQ(LockResource(forged), nullptr);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
  EXPECT_EQ(LockResource(nullptr), nullptr);
  EXPECT_FALSE(FreeResource(LoadResource(nullptr, found)));
  EXPECT_EQ(Data(found), "hello");  // freeing is a no-op
}

TEST_F(Resources, RegisteredBytesAreCopiedAndKeepTheirAddress) {
  std::vector<BYTE> bytes = Bytes("first");
  ASSERT_TRUE(quenkar::testing::AddResource(RT_RCDATA, "COPY", bytes));
  // Changes the caller's vector after registration; the entry must still read "first" at the end.
  bytes[0] = 'X';
  const HRSRC copy = FindResourceA(nullptr, "COPY", RT_RCDATA);
  const void* data = LockResource(LoadResource(nullptr, copy));
  // A hundred further entries, numbers 1000 to 1099, make the table grow; the pointer locked
  // before must still be the one returned afterwards.
  for (int i = 0; i < 100; ++i) {
    quenkar::testing::AddResource(RT_RCDATA, MAKEINTRESOURCE(1000 + i), Bytes("more"));
  }
  EXPECT_EQ(LockResource(LoadResource(nullptr, copy)), data);
  EXPECT_EQ(Data(copy), "first");
  EXPECT_FALSE(quenkar::testing::AddResource(RT_RCDATA, nullptr, Bytes("x")));
  EXPECT_FALSE(quenkar::testing::AddResource(nullptr, "NAME", Bytes("x")));
}

}  // namespace
