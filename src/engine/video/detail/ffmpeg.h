/*
 * Reaches the FFmpeg functions through a table of pointers, while their types, structs and
 * constants come from the headers at compile time. One list of names drives both halves: here it
 * declares the fields, and ffmpeg.cpp expands it again to look each name up. ffmpeg() fills a
 * function-local static on its first call, so the language runs the loading once even when threads
 * race, and a failure is kept and reported again rather than retried. Callers test the pointer for
 * null before using a field, and they don't free it: the table belongs to ffmpeg().
 */
#pragma once
/// The video libraries, opened the first time a video is read or written rather than when the game
/// starts: loading them and everything they depend on costs a start of the game about 50 ms, and
/// most runs show no video at all. Only the decoder and the film writer include this.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine::video::detail {

/// The functions we call, under their own names.
struct Ffmpeg {
// To call one more function, add its name here; the field and the lookup both follow from it. The
// name must be spelled exactly as exported, because ffmpeg.cpp turns it into the string it
// searches for, and it must be declared by a header included above. An error from a single lookup
// makes ffmpeg() return null, so a wrong entry costs its users the whole table and not just that
// function. Constants and macros such as FF_QP2LAMBDA need no entry. The list stays defined after
// the struct because ffmpeg.cpp still needs it, unlike the helper below.
#define FT_FFMPEG_FUNCTIONS(X)                                                                               \
    X(av_find_best_stream)                                                                                   \
    X(av_frame_alloc)                                                                                        \
    X(av_frame_free)                                                                                         \
    X(av_frame_get_buffer)                                                                                   \
    X(av_frame_make_writable)                                                                                \
    X(av_frame_move_ref)                                                                                     \
    X(av_frame_unref)                                                                                        \
    X(av_guess_frame_rate)                                                                                   \
    X(av_interleaved_write_frame)                                                                            \
    X(av_packet_alloc)                                                                                       \
    X(av_packet_free)                                                                                        \
    X(av_packet_rescale_ts)                                                                                  \
    X(av_packet_unref)                                                                                       \
    X(av_read_frame)                                                                                         \
    X(av_seek_frame)                                                                                         \
    X(av_strerror)                                                                                           \
    X(av_write_trailer)                                                                                      \
    X(avcodec_alloc_context3)                                                                                \
    X(avcodec_find_encoder)                                                                                  \
    X(avcodec_flush_buffers)                                                                                 \
    X(avcodec_free_context)                                                                                  \
    X(avcodec_open2)                                                                                         \
    X(avcodec_parameters_from_context)                                                                       \
    X(avcodec_parameters_to_context)                                                                         \
    X(avcodec_receive_frame)                                                                                 \
    X(avcodec_receive_packet)                                                                                \
    X(avcodec_send_frame)                                                                                    \
    X(avcodec_send_packet)                                                                                   \
    X(avformat_alloc_output_context2)                                                                        \
    X(avformat_close_input)                                                                                  \
    X(avformat_find_stream_info)                                                                             \
    X(avformat_free_context)                                                                                 \
    X(avformat_new_stream)                                                                                   \
    X(avformat_open_input)                                                                                   \
    X(avformat_write_header)                                                                                 \
    X(avio_closep)                                                                                           \
    X(avio_open)                                                                                             \
    X(sws_freeContext)                                                                                       \
    X(sws_getCachedContext)                                                                                  \
    X(sws_getContext)                                                                                        \
    X(sws_scale)
// Each field takes its exact type from the header's declaration, so a call through it is checked
// like a direct one. The `::` matters: inside the struct the field has the same name as the
// function, and the type must come from the global one. decltype doesn't evaluate its operand, so
// naming the function here creates no link-time need for the library.
#define FT_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    // For av_frame_alloc this yields `decltype(&::av_frame_alloc) av_frame_alloc = nullptr;`,
    // which callers use as `av->av_frame_alloc()`.
    FT_FFMPEG_FUNCTIONS(FT_FFMPEG_POINTER)
#undef FT_FFMPEG_POINTER
};

/// The libraries, opened on the first call; null with `error` set when they cannot be had.
const Ffmpeg* ffmpeg(std::string& error);

} // namespace engine::video::detail
