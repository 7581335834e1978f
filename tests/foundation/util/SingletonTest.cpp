#include <gtest/gtest.h>

#include <memory>

#include "foundation/util/Singleton.h"

namespace {

class Manager : public Singleton<Manager> {
public:
    explicit Manager(int id) : id(id) {}
    int id;
};

class Other : public Singleton<Other> {};

TEST(Singleton, NewestInstanceWinsAndOnlyTheCurrentOneClearsIt) {
    EXPECT_EQ(Manager::Inst(), nullptr);
    auto first = std::make_unique<Manager>(1);
    EXPECT_EQ(Manager::Inst(), first.get());
    auto second = std::make_unique<Manager>(2);
    EXPECT_EQ(Manager::Inst()->id, 2);
    first.reset();
    ASSERT_NE(Manager::Inst(), nullptr);
    EXPECT_EQ(Manager::Inst()->id, 2);
    second.reset();
    EXPECT_EQ(Manager::Inst(), nullptr);
}

TEST(Singleton, EachTypeHasItsOwnInstance) {
    Manager manager(3);
    EXPECT_EQ(Other::Inst(), nullptr);
    Other other;
    EXPECT_EQ(Other::Inst(), &other);
    EXPECT_EQ(Manager::Inst(), &manager);
}

}  // namespace
