#pragma once

#include <string>

#include "client/ClientModule.h"

// Keeps the saved-state document between runs: a main copy and a backup copy. Read hands back
// JSON text; Save takes the document's text (already in stored form when isDownload).
//
// This is the seam the client writes through; the copies are kept in memory for now.
class ArchiveManager : public ClientModule {
public:
    ArchiveManager();

    // The main copy, or the backup copy; "{}" when there is none.
    virtual std::string Read(bool backup);
    virtual void Save(const std::string& text, bool isDownload);

private:
    std::string main_;
    std::string backup_;
};
