#pragma once

#include <string>
#include <type_traits>

#include "client/ArchiveManager.h"

// An archive whose main copy is a string of the test's, so a test reads what the client wrote
// and counts the writes. Point Text and Writes at the test's own before start-up.
class MemoryArchive : public ArchiveManager {
public:
    static inline std::string* Text = nullptr;
    static inline int* Writes = nullptr;

    std::string Read(bool backup) override {
        if (backup || Text == nullptr || Text->empty()) return "{}";
        return *Text;
    }
    void Save(const std::string& text, bool) override {
        if (Text) *Text = text;
        if (Writes) ++*Writes;
    }
};

// Every module as the game makes it, but the archive.
template <class M>
using MemoryArchiveModule = std::conditional_t<std::is_same_v<M, ArchiveManager>, MemoryArchive, M>;
