#include "test_batch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace tqr::test {
namespace {

struct Batch {
    int index = 0;
    int count = 0;
};

// "i/n" with 0 <= i < n; false for anything else.
bool parse_batch(const char* text, Batch& b) {
    int used = 0;
    if (std::sscanf(text, "%d/%d%n", &b.index, &b.count, &used) != 2 || text[used] != '\0') return false;
    return b.count > 0 && b.index >= 0 && b.index < b.count;
}

// The name a parameterised test carries after its last '/', when it is a
// name rather than an index ("WholeReport/FRAME" -> "FRAME"); empty else.
std::string document_key(const testing::TestInfo& t) {
    if (!t.value_param()) return {};
    const std::string name = t.name();
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string key = name.substr(slash + 1);
    for (char c : key)
        if (!std::isdigit(static_cast<unsigned char>(c))) return key;
    return {};
}

}  // namespace

std::vector<std::string> batch_tests(int index, int count) {
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::map<std::string, int> document_batch;
    int dealt = 0;
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int k = 0; k < suite.total_test_count(); ++k) {
            const testing::TestInfo& t = *suite.GetTestInfo(k);
            const std::string key = document_key(t);
            int mine;
            if (key.empty()) {
                mine = dealt++ % count;
            } else {
                const auto it = document_batch.try_emplace(key, static_cast<int>(document_batch.size()) % count).first;
                mine = it->second;
            }
            if (mine == index) names.push_back(std::string(t.test_suite_name()) + "." + t.name());
        }
    }
    return names;
}

void select_batch() {
    const char* env = std::getenv("TQR_TEST_BATCH");
    if (!env || !GTEST_FLAG_GET(internal_run_death_test).empty()) return;
    // A filter given on the command line wins: a test that runs its own
    // program again for one test (or a developer running one) inherits the
    // batch from the environment but asked for that test alone.
    if (GTEST_FLAG_GET(filter) != "*") return;
    Batch b;
    if (!parse_batch(env, b)) {
        std::fprintf(stderr, "TQR_TEST_BATCH must be i/n with 0 <= i < n, not \"%s\"\n", env);
        std::exit(2);
    }
    std::string filter;
    for (const auto& name : batch_tests(b.index, b.count)) {
        if (!filter.empty()) filter += ':';
        filter += name;
    }
    // An empty filter would select every test; "-*" selects none.
    GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
}

}  // namespace tqr::test
