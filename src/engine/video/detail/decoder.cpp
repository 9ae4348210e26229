/*
 * Reads the picture stream of a video through FFmpeg, one frame at a time. `open` builds the whole
 * state or returns null with a reason. After that `decodeAhead` puts the next frame in `ahead`,
 * `aheadTime` tells when it is due, `takeAhead` moves it to `shown`, and `convert` writes the
 * shown frame out as RGBA. Decoding faults are noted in `damage`, which keeps the first one.
 * `rewind` goes back to the start for another pass.
 */
#include "engine/video/detail/decoder.h"

#include "engine/video/detail/ffmpeg.h"

#include <fmt/format.h>

namespace engine::video::detail {

namespace {
/// The libraries, set by the first open that finds them; every other call follows such an open.
const Ffmpeg* av = nullptr;

std::string describe(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av->av_strerror(code, buf, sizeof buf);
    return buf;
}
} // namespace

// Owns the FFmpeg objects. Their free functions accept null, so `open` can return at an early step
// with only part of this filled in.
struct Decoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* shown = nullptr;
    AVFrame* ahead = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    double timeBase = 0;
    std::int64_t start = AV_NOPTS_VALUE;
    double frameDuration = 1.0 / 25;
    bool draining = false;
    std::string damage;

    ~State() {
        av->sws_freeContext(scaler);
        av->av_frame_free(&shown);
        av->av_frame_free(&ahead);
        av->av_packet_free(&packet);
        av->avcodec_free_context(&codec);
        av->avformat_close_input(&format);
    }

    void noteDamage(const std::string& what) {
        if (damage.empty()) damage = what;
    }
};

Decoder::Decoder(std::unique_ptr<State> state) : s_(std::move(state)) {}
Decoder::~Decoder() = default;

std::unique_ptr<Decoder> Decoder::open(const std::string& path, std::string& error) {
    std::string missing;
    av = ffmpeg(missing);
    if (!av) {
        error = "cannot be played: " + missing;
        return nullptr;
    }
    auto s = std::make_unique<State>();
    if (int r = av->avformat_open_input(&s->format, path.c_str(), nullptr, nullptr); r < 0) {
        error = "cannot be opened: " + describe(r);
        return nullptr;
    }
    if (int r = av->avformat_find_stream_info(s->format, nullptr); r < 0) {
        error = "has no readable streams: " + describe(r);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    s->stream = av->av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s->stream < 0 || !decoder) {
        error = "has no picture stream we can decode";
        return nullptr;
    }
    AVStream* st = s->format->streams[s->stream];
    s->codec = av->avcodec_alloc_context3(decoder);
    if (!s->codec || av->avcodec_parameters_to_context(s->codec, st->codecpar) < 0) {
        error = "has picture settings we cannot use";
        return nullptr;
    }
    // Decoding stays on the caller's thread.
    s->codec->thread_count = 1;
    if (int r = av->avcodec_open2(s->codec, decoder, nullptr); r < 0) {
        error = "cannot be decoded: " + describe(r);
        return nullptr;
    }
    if (s->codec->width <= 0 || s->codec->height <= 0) {
        error = "has no picture size";
        return nullptr;
    }
    s->timeBase = av_q2d(st->time_base);
    s->start = st->start_time;
    AVRational rate = av->av_guess_frame_rate(s->format, st, nullptr);
    if (rate.num > 0 && rate.den > 0) s->frameDuration = av_q2d(av_inv_q(rate));
    s->packet = av->av_packet_alloc();
    s->shown = av->av_frame_alloc();
    s->ahead = av->av_frame_alloc();
    return std::unique_ptr<Decoder>(new Decoder(std::move(s)));
}

int Decoder::width() const { return s_->codec->width; }
int Decoder::height() const { return s_->codec->height; }
double Decoder::frameDuration() const { return s_->frameDuration; }
const std::string& Decoder::damage() const { return s_->damage; }

double Decoder::statedLength() const {
    AVStream* st = s_->format->streams[s_->stream];
    // An unknown length is negative or 0 and falls through. The stream counts in its own time
    // base, the container in `AV_TIME_BASE` units, so 10000000 there is 10 s.
    if (st->duration > 0) return static_cast<double>(st->duration) * s_->timeBase;
    if (s_->format->duration > 0) return static_cast<double>(s_->format->duration) / AV_TIME_BASE;
    return 0;
}

bool Decoder::decodeAhead() {
    State& s = *s_;
    for (;;) {
        // Asks for a frame before feeding, since one packet can yield several frames or none;
        // EAGAIN means the decoder wants more input. An `ahead` frame not yet taken is dropped by
        // this call.
        int r = av->avcodec_receive_frame(s.codec, s.ahead);
        if (r == 0) {
            // Without a stated start, the first decoded frame counts as time 0.
            if (s.start == AV_NOPTS_VALUE) s.start = s.ahead->best_effort_timestamp;
            return true;
        }
        if (r == AVERROR_EOF) return false;
        if (r != AVERROR(EAGAIN)) {
            s.noteDamage("a frame cannot be decoded: " + describe(r));
            return false;
        }
        if (s.draining) return false;
        r = av->av_read_frame(s.format, s.packet);
        if (r < 0) {
            if (r != AVERROR_EOF) s.noteDamage("the file breaks off: " + describe(r));
            s.draining = true;
            // A null packet makes the decoder give out the frames it still holds, after a read
            // error as well as at the end of the file.
            av->avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        if (s.packet->stream_index == s.stream) {
            r = av->avcodec_send_packet(s.codec, s.packet);
            // A damaged packet is skipped; the decoder picks up at the next one it can read.
            if (r < 0 && r != AVERROR(EAGAIN)) s.noteDamage("a frame is damaged: " + describe(r));
        }
        // Packets of other streams come through here too, and each must be released before the
        // next read.
        av->av_packet_unref(s.packet);
    }
}

double Decoder::aheadTime() const {
    std::int64_t ts = s_->ahead->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE) ts = s_->ahead->pts;
    if (ts == AV_NOPTS_VALUE) return 0;
    std::int64_t start = s_->start == AV_NOPTS_VALUE ? 0 : s_->start;
    // With a start of 3600 and a time base of 1/90000, timestamp 183600 is 2 s.
    return static_cast<double>(ts - start) * s_->timeBase;
}

void Decoder::takeAhead() {
    // The move overwrites its target without releasing it, so the old picture goes first.
    // Afterwards `ahead` is empty, and no pixels were copied.
    av->av_frame_unref(s_->shown);
    av->av_frame_move_ref(s_->shown, s_->ahead);
}

void Decoder::convert(render::Image& out) {
    State& s = *s_;
    AVFrame* f = s.shown;
    if (!f->data[0]) return;
    // Reuses the scaler while size and format stay the same, and replaces it when the stream
    // changes them midway.
    s.scaler = av->sws_getCachedContext(s.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                        f->width, f->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                        nullptr);
    if (!s.scaler) {
        s.noteDamage("its frames cannot be converted");
        return;
    }
    out.width = f->width;
    out.height = f->height;
    // One element per pixel; the stride below relies on each taking 4 bytes, so a row of 1920 is
    // 7680 bytes.
    out.pixels.resize(static_cast<std::size_t>(f->width) * static_cast<std::size_t>(f->height));
    std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(out.pixels.data()), nullptr, nullptr, nullptr};
    int stride[4] = {f->width * 4, 0, 0, 0};
    av->sws_scale(s.scaler, f->data, f->linesize, 0, f->height, dst, stride);
}

bool Decoder::rewind() {
    State& s = *s_;
    std::int64_t target = s.start == AV_NOPTS_VALUE ? 0 : s.start;
    // The timestamp seek aims for a key frame at or before the start; where it fails, a seek to
    // byte 0 is tried.
    if (av->av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD) < 0 &&
        av->av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BYTE | AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // The decoder may still hold frames from the old place and, once drained, takes no packets
    // until it is flushed.
    av->avcodec_flush_buffers(s.codec);
    s.draining = false;
    return true;
}

} // namespace engine::video::detail
