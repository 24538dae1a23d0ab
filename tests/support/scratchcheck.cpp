// Every test runs in folders of its own, which CTest sets up and names in
// the environment (qarvix_test_environment in cmake/QarvixHelpers.cmake).
// Started any other way a test would read and write the user's own files,
// so it stops before its first case instead.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool inside(const char *variable, const char *root)
{
    const char *value = std::getenv(variable);
    const size_t n = std::strlen(root);
    return value && std::strncmp(value, root, n) == 0 && value[n] == '/';
}

const bool kScratchChecked = [] {
    const char *root = std::getenv("QARVIX_TEST_TMP");
    bool ok = root && *root;
    for (const char *variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        ok = ok && inside(variable, root);
    if (!ok) {
        std::fprintf(stderr, "HOME and the XDG folders are not the test's own. Run the test through ctest "
                             "(ctest -R '^<name>$' -V), which makes them under <build>/testtmp/<name>, or "
                             "set QARVIX_TEST_TMP to a folder and HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, "
                             "XDG_CACHE_HOME and XDG_RUNTIME_DIR to folders inside it.\n");
        std::exit(2);
    }
    return true;
}();

} // namespace
