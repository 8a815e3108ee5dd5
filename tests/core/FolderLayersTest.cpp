// The folders of the game library are layers: a folder includes only its own
// headers and those of folders below it, so no two folders include each other,
// however roundabout the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Bottom first. Folders on one rank may not include each other.
const std::map<std::string, int> kLayers{
    {"rules", 0},                                   // pure functions of the game
    {"text", 0},                                    // the catalogue of the texts shown
    {"files", 1},                                   // safe names, safe saving, line records
    {"state", 2},                                   // what a game holds
    {"strategy", 3},                                // the strategy files
    {"round", 4},                                   // the round: turns, shoe, money, its events
    {"table", 5},    {"tutor", 5}, {"stats", 5},    // its listeners: director, tutor, statistics
    {"engine", 6},                                  // the round with its listeners
    {"drills", 7},   {"analysis", 7}, {"risk", 7},  // what runs rounds or prices them
    {"progress", 8},                                // the history of all of them
    {"settings", 8},                                // the data folder and what it holds
};

struct Include {
    std::string from;   // folder of the including file
    std::string to;     // folder of the included header
    std::string where;  // file:line
};

// Every include of one core folder by a file of another.
std::vector<Include> CrossFolderIncludes(const std::filesystem::path& core)
{
    const std::regex includeLine(R"(^\s*#\s*include\s*"([A-Za-z_]+)/[^"]+")");
    std::vector<Include> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(core)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inl")) {
            continue;
        }
        const auto relative = std::filesystem::relative(entry.path(), core);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) {
            continue; // a file at the top of the library belongs to no layer
        }
        const std::string folder = relative.begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, includeLine) && match[1] != folder &&
                std::filesystem::is_directory(core / match[1].str())) {
                found.push_back({folder, match[1], relative.string() + ":" + std::to_string(number)});
            }
        }
    }
    return found;
}

// The first cycle among the folders, as "a -> b -> a", or empty.
std::string FindCycle(const std::vector<Include>& includes)
{
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& include : includes) {
        edges[include.from].insert(include.to);
    }
    std::map<std::string, int> state; // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const auto& next : edges[node]) {
            if (state[next] == 1) {
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    cycle += *it + " -> ";
                }
                cycle += next;
                return true;
            }
            if (state[next] == 0 && visit(next)) {
                return true;
            }
        }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, targets] : edges) {
        if (state[node] == 0 && visit(node)) {
            break;
        }
    }
    return cycle;
}

TEST(FolderLayersTest, coreFoldersIncludeOnlyTheLayersBelowThem)
{
    const std::filesystem::path core = KELVANE_CORE_SOURCE;
    const auto includes = CrossFolderIncludes(core);
    ASSERT_FALSE(includes.empty()) << "no includes found under " << core;

    for (const auto& entry : std::filesystem::directory_iterator(core)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(kLayers.contains(entry.path().filename().string()))
                << entry.path().filename() << " is a new folder: give it a layer in this test";
        }
    }
    std::ostringstream wrongWay;
    for (const auto& include : includes) {
        const auto from = kLayers.find(include.from);
        const auto to = kLayers.find(include.to);
        if (from != kLayers.end() && to != kLayers.end() && to->second >= from->second) {
            wrongWay << "  " << include.where << ": " << include.from << " includes " << include.to << "\n";
        }
    }
    EXPECT_EQ(wrongWay.str(), "") << "includes of a folder on the same or a higher layer";
    EXPECT_EQ(FindCycle(includes), "");
}

TEST(FolderLayersTest, aCycleBetweenFoldersIsFound)
{
    EXPECT_EQ(FindCycle({{"engine", "table", "a"}, {"table", "state", "b"}}), "");
    EXPECT_EQ(FindCycle({{"engine", "table", "a"}, {"table", "state", "b"}, {"state", "engine", "c"}}),
              "engine -> table -> state -> engine");
}

} // namespace
