// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/input_queue.h"

// The new event goes into the slot just after the last waiting one, wrapping round the array: with
// first 62 and count 3 it lands in slot (62 + 3) % 64 = 1.
bool put_input(input_queue &queue, const input_event &event)
{
    std::lock_guard<std::mutex> hold(queue.lock);
    if (queue.count == INPUT_QUEUE_SIZE) return false;
    queue.events[(queue.first + queue.count) % INPUT_QUEUE_SIZE] = event;
    ++queue.count;
    return true;
}

bool take_input(input_queue &queue, input_event &event)
{
    std::lock_guard<std::mutex> hold(queue.lock);
    if (queue.count == 0) return false;
    event = queue.events[queue.first];
    // Taking from the front moves first on by one, and past slot 63 it wraps back to 0.
    queue.first = (queue.first + 1) % INPUT_QUEUE_SIZE;
    --queue.count;
    return true;
}

bool take_key_input(input_queue &queue, int key_code)
{
    std::lock_guard<std::mutex> hold(queue.lock);
    for (std::size_t k = 0; k < queue.count; ++k) {
        std::size_t at = (queue.first + k) % INPUT_QUEUE_SIZE;
        if (queue.events[at].kind != KEY_WENT_DOWN || queue.events[at].code != key_code) continue;
        // Every later event moves one place toward the front to close the gap, so the rest keep
        // their order and first stays put.
        for (std::size_t j = k; j + 1 < queue.count; ++j)
            queue.events[(queue.first + j) % INPUT_QUEUE_SIZE] = queue.events[(queue.first + j + 1) % INPUT_QUEUE_SIZE];
        --queue.count;
        return true;
    }
    return false;
}

void clear_input(input_queue &queue)
{
    std::lock_guard<std::mutex> hold(queue.lock);
    // The old events stay in the array but are no longer counted, so they are never read again.
    queue.first = 0;
    queue.count = 0;
}

bool add_character(input_queue &queue, int key_code, int character)
{
    std::lock_guard<std::mutex> hold(queue.lock);
    if (queue.count > 0) {
        input_event &last = queue.events[(queue.first + queue.count - 1) % INPUT_QUEUE_SIZE];
        // Only a press still without a character takes it; a second character for the same key,
        // such as a repeat, finds it already set and becomes its own event.
        if (last.kind == KEY_WENT_DOWN && last.code == key_code && last.character == 0) {
            last.character = character;
            return true;
        }
    }
    // This is checked only after the merge, so a character can still join the last press when the
    // queue is full.
    if (queue.count == INPUT_QUEUE_SIZE) return false;
    input_event &typed = queue.events[(queue.first + queue.count) % INPUT_QUEUE_SIZE];
    // Clears whatever event the slot held before, so modifiers and position come out 0.
    typed = input_event();
    typed.kind = CHARACTER_TYPED;
    typed.code = key_code;
    typed.character = character;
    ++queue.count;
    return true;
}
