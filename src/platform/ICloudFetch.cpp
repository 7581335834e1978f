/*
 * Keeps the installed fetch as a plain process-wide pointer, null until Install is called.
 */
#include "platform/ICloudFetch.h"

namespace {

ICloudFetch* g_fetch = nullptr;

}  // namespace

void ICloudFetch::Install(ICloudFetch* fetch) { g_fetch = fetch; }

ICloudFetch* ICloudFetch::Installed() { return g_fetch; }
