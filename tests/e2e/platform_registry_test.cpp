// The product-key calls of the Win32 platform layer, run by the platform
// probe against the real registry and checked byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/product.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/platform_probe.h"

namespace {

// Prepares values in the registry directly, runs a probe process for each call under test and
// checks the outcome through a direct read or the file the probe wrote. The fixture deletes the
// product key and stores one value before each test, then writes the installer's values
// afterwards. This state is shared by the whole machine, so the tests must not run at the same
// time as others that use the key.
constexpr DWORD kKeyMissing = 3;

struct RawValue {
    DWORD type = REG_NONE;
    std::string bytes;
    // Tells a missing value from one that is present with no bytes.
    bool exists = false;
};

void storeRaw(const std::string& name, DWORD type, const std::string& bytes)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size is passed as given, with no terminator added, so a case can store text that lacks
    // one: "hello" goes in as 5 bytes.
    RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                   static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

RawValue readRaw(const std::string& name)
{
    RawValue value;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return value;
    // A value over 4096 bytes makes the query fail, and it then reads as not existing.
    std::vector<char> buffer(4096);
    DWORD size = static_cast<DWORD>(buffer.size());
    if (RegQueryValueExA(key, name.c_str(), nullptr, &value.type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
        ERROR_SUCCESS) {
        value.exists = true;
        // The query has set size to the bytes it returned; assigning by length keeps zeros inside
        // the value.
        value.bytes.assign(buffer.data(), size);
    }
    RegCloseKey(key);
    return value;
}

class ProductKeyCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        e2e::deleteProductKey();
        storeRaw("EXISTING", REG_SZ, std::string("here", 5));
        resultFile_ = e2e::freshFolder("product_key_calls") + "\\value.txt";
    }
    // Leaves the key as the product's layout wrote it, for the cases that follow.
    void TearDown() override { e2e::writeInstallerValues(); }

    // Runs the probe with `words`; its exit code.
    DWORD probe(const std::vector<std::string>& words) { return probeExitCode(*startPlatformProbe(words)); }

    std::string get(const std::string& name)
    {
        EXPECT_EQ(probe({"get", name, resultFile_}), 0u);
        return readWholeFile(resultFile_);
    }

    std::string resultFile_;
};

struct StoredCase {
    const char* label;
    DWORD type;
    std::string stored;
    std::string read;
};

TEST_F(ProductKeyCalls, ReadsTextUpTo260BytesCutAtTheFirstZero)
{
    // The limit counts the terminator: 259 characters and a zero make 260 bytes and are read
    // whole, while 300 bytes read as empty, not as a cut text.
    const StoredCase cases[] = {
        {"with terminator", REG_SZ, std::string("C:\\Sublira", 11), "C:\\Sublira"},
        {"without terminator", REG_SZ, "hello", "hello"},
        {"zero inside", REG_SZ, std::string("ab\0cd", 5), "ab"},
        {"259 characters and terminator", REG_SZ, std::string(259, 'x') + '\0', std::string(259, 'x')},
        {"longer than 260 bytes", REG_SZ, std::string(300, 'y'), ""},
        {"not text", REG_DWORD, std::string("\x01\x00\x00\x00", 4), ""},
    };
    for (const StoredCase& c : cases) {
        storeRaw("VALUE", c.type, c.stored);
        EXPECT_EQ(get("VALUE"), c.read) << c.label;
    }
    EXPECT_EQ(get("MISSING"), "") << "a missing value reads as empty";
}

TEST_F(ProductKeyCalls, StoresExactlyTheByteCountAsText)
{
    const struct {
        const char* text;
        const char* byteCount;
        std::string stored;
    } cases[] = {
        {"hello", "5", "hello"},
        {"hello", "8", std::string("hello\0\0\0", 8)},
        {"hello", "3", "hel"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(probe({"set", "STORED", c.text, c.byteCount}), 0u);
        const RawValue value = readRaw("STORED");
        EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ)) << c.byteCount;
        // Some registries add the terminator a text value lacks.
        std::string bytes = value.bytes;
        // Just one extra zero is forgiven. For count 5, "hello" and a zero shrink from 6 bytes to
        // 5; for count 8 the expected zeros stay, since the size is 8 and not 9.
        if (bytes.size() == c.stored.size() + 1 && bytes.back() == '\0') bytes.pop_back();
        EXPECT_EQ(bytes, c.stored) << c.byteCount;
    }
}

TEST_F(ProductKeyCalls, DeletesAValueAndTakesAMissingOneAsDone)
{
    EXPECT_EQ(probe({"delete", "EXISTING"}), 0u);
    EXPECT_FALSE(readRaw("EXISTING").exists);
    // The value is gone by now, and the second call must still exit with 0.
    EXPECT_EQ(probe({"delete", "EXISTING"}), 0u);
}

TEST_F(ProductKeyCalls, EveryCallReportsAKeyThatCannotBeOpened)
{
    // Removes the key that SetUp made, so each of the three calls below fails at opening it.
    e2e::deleteProductKey();
    EXPECT_EQ(probe({"get", "EXISTING", resultFile_}), kKeyMissing);
    EXPECT_EQ(probe({"set", "EXISTING", "x", "1"}), kKeyMissing);
    EXPECT_EQ(probe({"delete", "EXISTING"}), kKeyMissing);
    EXPECT_FALSE(e2e::productKeyExists()) << "a call must not create the key";
}

}  // namespace
