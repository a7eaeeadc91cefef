/*
 * Marks the test as failed, but lets it go on, when the folder cannot be made.
 */
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace testsupport {

TempDir::TempDir() {
    EXPECT_TRUE(dir_.isValid()) << "cannot create a temporary folder";
}

} // namespace testsupport
