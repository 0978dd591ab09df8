// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/assets.h"

DATAFILE *images = nullptr;

SAMPLE *image_sample(int n)
{
    // Walks up to n first so that reading object n never goes past the DAT_END entry of a shorter
    // file.
    for (int k = 0; k < n; ++k)
        if (images[k].type == DAT_END) return nullptr;
    return images[n].type == DAT_END ? nullptr : static_cast<SAMPLE *>(images[n].dat);
}
