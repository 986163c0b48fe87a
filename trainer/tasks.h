// How many tasks the trainer holds. The title page and the empty row 0 of
// the answers stand before task 1, so pages and rows number one more.
// (trainer/pages/statements.cmake reads the number from this line too.)
#pragma once

constexpr int taskCount = 36;
