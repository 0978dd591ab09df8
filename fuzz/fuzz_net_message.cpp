// SPDX-License-Identifier: GPL-3.0-or-later
// The network message reader over any bytes: whatever it reads must be
// written back by the game's own writers as the very same bytes, so that
// nothing the reader lets through has a second meaning.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    net_message m;
    if (read_message(data, size, m) != MESSAGE_READ) return 0;
    std::string again;
    switch (m.kind) {
    case HELLO: again = hello_message(m.name, m.character); break;
    case CHOOSE: again = choose_message(m.character); break;
    case MOVE: again = move_message(m.number, m.move, m.digest); break;
    case LEAVE: again = leave_message(); break;
    case REMATCH: again = rematch_message(); break;
    case CURSOR: again = cursor_message(m.number, m.move.cell); break;
    }
    if (again != std::string(reinterpret_cast<const char *>(data), size)) std::abort();
    if ((m.kind == MOVE || m.kind == CURSOR) && (m.move.cell < 0 || m.move.cell >= CELLS)) std::abort();
    return 0;
}
