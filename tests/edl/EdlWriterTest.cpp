#include <gtest/gtest.h>

#include "EdlTesting.h"
