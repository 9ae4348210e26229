#include "services/open_url.h"

#include "platform/links.h"
#include "platform/log.h"

namespace {
const platform::Log linkLog{"OpenURL"};
}

void OpenURL::OpenUrl(const std::string& url) {
    if (!platform::Links::open(url)) linkLog.warn("could not open {}", url);
}
