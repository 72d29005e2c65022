/*
 * Turns a buffer of RGB pixels into PNG bytes in a vector. libpng is given a sink that points at
 * the caller's output and error text: the write callback grows the output, and the error callback
 * stores the message and jumps back into the encoder, which frees libpng's structures and returns
 * false.
 */
#include "cli/PngImage.h"

#include <png.h>

#include <csetjmp>

namespace tavrin::cli {

namespace {

struct PngSink {
    std::vector<uint8_t>* bytes;
    std::string* error;
};

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->bytes->insert(sink->bytes->end(), data, data + length);
}

void Flush(png_structp) {}

// libpng does not allow an error handler to return, so the message is stored before the jump
// leaves this function.
void Fail(png_structp png, png_const_charp message) {
    *static_cast<PngSink*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

}  // namespace

bool EncodePng(uint32_t width, uint32_t height, std::span<const uint8_t> rgb, std::vector<uint8_t>& png,
               std::string& error) {
    // A picture of 2 by 3 pixels needs 18 bytes. Starting the product with size_t keeps it out of
    // 32-bit arithmetic where size_t is wider.
    if (rgb.size() != size_t{width} * height * 3) {
        error = "the picture's bytes do not match its size";
        return false;
    }
    png.clear();
    PngSink sink{&png, &error};
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, Fail, nullptr);
    if (writer == nullptr) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(writer);
    // An error in a later libpng call arrives here again with a nonzero setjmp. Both pointers are
    // set before setjmp and left alone until cleanup, so their values still hold after the jump.
    if (info == nullptr || setjmp(png_jmpbuf(writer))) {
        if (error.empty()) error = "libpng could not start";
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &sink, Append, Flush);
    png_set_IHDR(writer, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    for (uint32_t y = 0; y < height; ++y) {
        png_write_row(writer, rgb.data() + size_t{y} * width * 3);
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return true;
}

}  // namespace tavrin::cli
