#include "platform/AnalyticsManager.h"

AnalyticsManager::AnalyticsManager() : ClientModule("ModAnalytics") {}
