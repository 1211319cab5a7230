#pragma once
// Test harness: a fresh database per test and the process set-up that every test binary needs.
#include <gtest/gtest.h>

namespace host::test {

// Clean service state for the calling thread; an unscripted question fails the running test.
void installServices();

// Gives the test a fresh database (seeded or empty) and a clean host thread state.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool seeded() const { return false; }
};

class SeededDbTest : public DbTest {
protected:
    bool seeded() const override { return true; }
};

}  // namespace host::test
