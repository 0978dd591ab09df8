// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of presses between Allegro's threads and the main flow: order,
// a full queue, clearing, and two threads putting in at once.
#include "present/input_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>
#include <vector>

namespace {

input_event key_press(int code)
{
    input_event event;
    event.kind = KEY_WENT_DOWN;
    event.code = code;
    return event;
}

TEST(input_queue, presses_come_out_in_the_order_they_went_in)
{
    // Far more presses than the queue holds at once go through it, so the
    // ring wraps round several times.
    input_queue queue;
    int next_in = 0, next_out = 0;
    for (int round = 0; round < 50; ++round) {
        int batch = 1 + round % 7;
        for (int i = 0; i < batch; ++i) ASSERT_TRUE(put_input(queue, key_press(next_in++)));
        input_event event;
        for (int i = 0; i < batch - (round % 2); ++i) {
            ASSERT_TRUE(take_input(queue, event));
            EXPECT_EQ(event.code, next_out++);
        }
    }
    input_event event;
    while (take_input(queue, event)) EXPECT_EQ(event.code, next_out++);
    EXPECT_EQ(next_out, next_in);
}

TEST(input_queue, a_full_queue_keeps_the_oldest_and_refuses_the_newest)
{
    input_queue queue;
    for (int i = 0; i < static_cast<int>(INPUT_QUEUE_SIZE); ++i) ASSERT_TRUE(put_input(queue, key_press(i)));
    EXPECT_FALSE(put_input(queue, key_press(999)));
    input_event event;
    for (int i = 0; i < static_cast<int>(INPUT_QUEUE_SIZE); ++i) {
        ASSERT_TRUE(take_input(queue, event));
        EXPECT_EQ(event.code, i);
    }
    EXPECT_FALSE(take_input(queue, event));
}

TEST(input_queue, taking_one_key_leaves_every_other_press_in_order)
{
    // The ring wrapped, so that the presses straddle its end.
    input_queue queue;
    input_event event;
    for (int i = 0; i < static_cast<int>(INPUT_QUEUE_SIZE) - 3; ++i) put_input(queue, key_press(100));
    for (int i = 0; i < static_cast<int>(INPUT_QUEUE_SIZE) - 3; ++i) take_input(queue, event);
    for (int code : {1, 59, 2, 3, 59, 4, 5}) ASSERT_TRUE(put_input(queue, key_press(code)));
    EXPECT_TRUE(take_key_input(queue, 59));
    EXPECT_TRUE(take_key_input(queue, 59));
    EXPECT_FALSE(take_key_input(queue, 59));
    EXPECT_FALSE(take_key_input(queue, 6));
    input_event click = key_press(59);
    click.kind = BUTTON_WENT_DOWN;  // a button numbered like the key is no key press
    put_input(queue, click);
    EXPECT_FALSE(take_key_input(queue, 59));
    for (int code : {1, 2, 3, 4, 5, 59}) {
        ASSERT_TRUE(take_input(queue, event));
        EXPECT_EQ(event.code, code);
    }
    EXPECT_EQ(event.kind, BUTTON_WENT_DOWN);
    EXPECT_FALSE(take_input(queue, event));
    // Room made by a taken key is room for new presses.
    for (int i = 0; i < static_cast<int>(INPUT_QUEUE_SIZE); ++i) put_input(queue, key_press(i % 10));
    EXPECT_TRUE(take_key_input(queue, 9));
    EXPECT_TRUE(put_input(queue, key_press(77)));
}

TEST(input_queue, cleared_presses_are_gone_and_new_ones_count_again)
{
    input_queue queue;
    for (int i = 0; i < 10; ++i) put_input(queue, key_press(i));
    input_event event;
    take_input(queue, event);
    clear_input(queue);
    EXPECT_FALSE(take_input(queue, event));
    input_event click;
    click.kind = BUTTON_WENT_DOWN;
    click.code = 1;
    click.modifiers = CTRL_HELD | SHIFT_HELD;
    click.x = 1234;
    click.y = 567;
    ASSERT_TRUE(put_input(queue, click));
    ASSERT_TRUE(take_input(queue, event));
    EXPECT_EQ(event.kind, BUTTON_WENT_DOWN);
    EXPECT_EQ(event.code, 1);
    EXPECT_EQ(event.modifiers, CTRL_HELD | SHIFT_HELD);
    EXPECT_EQ(event.x, 1234);
    EXPECT_EQ(event.y, 567);
}

// The events left in the queue, as kind, key and character.
std::vector<std::tuple<int, int, int>> events_left(input_queue &queue)
{
    std::vector<std::tuple<int, int, int>> left;
    input_event event;
    while (take_input(queue, event)) left.emplace_back(event.kind, event.code, event.character);
    return left;
}

TEST(input_queue, a_character_goes_with_its_press_or_after_it)
{
    // The character is told right after the press went in: it joins the
    // press while that still waits, and follows on its own once the press
    // was taken; other keys never get it.
    input_queue queue;
    input_event event;
    ASSERT_TRUE(put_input(queue, key_press(7)));
    ASSERT_TRUE(put_input(queue, key_press(8)));
    ASSERT_TRUE(add_character(queue, 8, 'h'));
    using row = std::tuple<int, int, int>;
    EXPECT_EQ(events_left(queue), (std::vector<row>{{KEY_WENT_DOWN, 7, 0}, {KEY_WENT_DOWN, 8, 'h'}}));

    // Taken before its character came, or another key last: a character
    // event of its own, which is no key press.
    ASSERT_TRUE(put_input(queue, key_press(9)));
    ASSERT_TRUE(take_input(queue, event));
    ASSERT_TRUE(add_character(queue, 9, ':'));
    ASSERT_TRUE(put_input(queue, key_press(3)));
    ASSERT_TRUE(add_character(queue, 4, '.'));
    EXPECT_EQ(events_left(queue),
              (std::vector<row>{{CHARACTER_TYPED, 9, ':'}, {KEY_WENT_DOWN, 3, 0}, {CHARACTER_TYPED, 4, '.'}}));

    // A full queue takes no character event, but still lets the last press
    // have its character.
    for (int i = 0; i < static_cast<int>(INPUT_QUEUE_SIZE); ++i) ASSERT_TRUE(put_input(queue, key_press(i)));
    EXPECT_FALSE(add_character(queue, 99, 'x'));
    EXPECT_TRUE(add_character(queue, static_cast<int>(INPUT_QUEUE_SIZE) - 1, 'y'));
}

TEST(input_queue, presses_from_two_threads_all_arrive_each_in_its_own_order)
{
    // The keyboard and the mouse report from threads of their own while the
    // main flow takes presses out: none may be lost or doubled.
    constexpr int PER_THREAD = 20000;
    input_queue queue;
    auto producer = [&queue](int source) {
        for (int i = 0; i < PER_THREAD; ++i) {
            input_event event = key_press(i);
            event.modifiers = source;
            while (!put_input(queue, event)) std::this_thread::yield();
        }
    };
    std::thread keyboard(producer, 0), mouse(producer, 1);
    std::vector<int> next(2, 0);
    int taken = 0;
    while (taken < 2 * PER_THREAD) {
        input_event event;
        if (!take_input(queue, event)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_TRUE(event.modifiers == 0 || event.modifiers == 1);
        ASSERT_EQ(event.code, next[event.modifiers]) << "source " << event.modifiers;
        ++next[event.modifiers];
        ++taken;
    }
    keyboard.join();
    mouse.join();
    input_event event;
    EXPECT_FALSE(take_input(queue, event));
    EXPECT_EQ(next[0], PER_THREAD);
    EXPECT_EQ(next[1], PER_THREAD);
}

}  // namespace
