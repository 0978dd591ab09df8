// SPDX-License-Identifier: GPL-3.0-or-later
// x_grab: writes the whole root window to stdout as a binary PPM (P6),
// 8 bits per component, exactly the colours the X server holds.
// Exit status 0 on success, 2 without a display or image.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

// Scales a masked pixel component to 0..255 whatever the mask's width.
static unsigned char component(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        shift++;
    unsigned long max = mask >> shift;
    unsigned long value = (pixel & mask) >> shift;
    return (unsigned char)((value * 255 + max / 2) / max);
}

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "x_grab: cannot open display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage *image = XGetImage(display, root, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (!image) {
        fprintf(stderr, "x_grab: cannot read the screen\n");
        XCloseDisplay(display);
        return 2;
    }
    int width = attributes.width, height = attributes.height;
    unsigned char *rgb = malloc((size_t)width * height * 3);
    unsigned char *out = rgb;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            unsigned long pixel = XGetPixel(image, x, y);
            *out++ = component(pixel, image->red_mask);
            *out++ = component(pixel, image->green_mask);
            *out++ = component(pixel, image->blue_mask);
        }
    printf("P6\n%d %d\n255\n", width, height);
    fwrite(rgb, 3, (size_t)width * height, stdout);
    free(rgb);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
