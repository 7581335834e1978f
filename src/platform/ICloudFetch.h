#pragma once

#include <functional>
#include <string>

// The HTTP GET that brings a cloud copy of the archive down from the address the SDK gives.
// onDone runs exactly once, on the main thread and never inside Get, with the HTTP status (0
// when nothing came back) and the body. Only the platform's own fetch is installed; without one
// every download fails.
class ICloudFetch {
public:
    using OnDone = std::function<void(int status, std::string body)>;

    virtual ~ICloudFetch() = default;

    // The caller keeps ownership; null: no fetch.
    static void Install(ICloudFetch* fetch);
    static ICloudFetch* Installed();

    // Whether "file://" addresses are to be taken: the desktop stand-in's cloud only.
    virtual bool AllowsFileUrls() const = 0;
    virtual void Get(const std::string& url, OnDone onDone) = 0;
};
