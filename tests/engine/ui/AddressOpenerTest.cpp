/*
 * Checks which addresses the filter lets through, first by asking IsAllowed over a table and then
 * through Open with a recording function as the back end. That function is shared static state, so
 * the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/AddressOpener.h"

using Engine::AddressOpener;

TEST(AddressOpenerTest, OnlyWebAddressesAndPlainMailLinksPass) {
    struct Case {
        const char* address;
        bool allowed;
    };
    // A scheme may be in capitals and a mail link may name several recipients, but of the mail
    // fields tried only a lone subject passes: adding a body to it is refused. Port 8080 passes
    // and 99999999, above the highest port 65535, does not; %20 is a valid escape and %zz is not.
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com:8080/a/b?x=1&y=%20#top", true},
        {"HTTPS://Example.COM", true},
        {"mailto:help@example.com", true},
        {"mailto:a@example.com,b@example.org", true},
        {"mailto:help@example.com?subject=Klondike(1000000,standin)", true},
        {"mailto:help@example.com?subject=a&body=b", false},
        {"mailto:help@example.com?cc=evil@example.com", false},
        {"mailto:help@example.com?body=hi", false},
        {"mailto:", false},
        {"mailto:not-an-address", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://", false},
        {"https://user:pw@example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/`id`", false},
        {"https://exa mple.com", false},
        {"https://example.com\n", false},
        {"https://example.com:99999999", false},
        {"https://.example.com", false},
        {"https://example.com/%zz", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressOpener::IsAllowed(c.address), c.allowed) << c.address;
}

TEST(AddressOpenerTest, RefusedAddressesAreLoggedAndNeverReachTheBackEnd) {
    std::vector<std::string> opened;
    AddressOpener::SetOpener([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    Engine::LogCapture log;
    EXPECT_TRUE(AddressOpener::Open("https://example.com/privacy"));
    EXPECT_FALSE(AddressOpener::Open("file:///etc/passwd"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
    EXPECT_TRUE(log.Contains("Refused to open address: file:///etc/passwd"));
    // The function refers to the local vector, so it must be removed before the test returns. With
    // none set, Open gives false even for an address the filter allows.
    AddressOpener::SetOpener({});
    EXPECT_FALSE(AddressOpener::Open("https://example.com"));
}
