/*
 * Passes the command line to DbBuilder: schema, output, then any number of sources. Exits with 2
 * on too few arguments, 1 after printing the build's errors, and 0 on success.
 */
#include <cstdio>
#include <filesystem>
#include <vector>

#include "dbbuild/DbBuilder.h"

// dbbuild <schema.sql> <output.db> [<Table>.tsv ...]
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dbbuild <schema.sql> <output.db> [<Table>.tsv ...]\n");
        return 2;
    }
    std::vector<std::filesystem::path> sources(argv + 3, argv + argc);
    DbBuilder builder;
    if (!builder.Build(argv[1], sources, argv[2])) {
        for (const auto& error : builder.Errors()) std::fprintf(stderr, "dbbuild: %s\n", error.c_str());
        return 1;
    }
    std::printf("dbbuild: %s, %d rows from %zu files\n", argv[2], builder.Rows(), sources.size());
    return 0;
}
