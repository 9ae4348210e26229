// Makes the news page's little looping film from baked pictures: the dusk pond behind, Tavi asleep on
// her lily pad bobbing on the water, and a firefly circling over her. Two seconds that loop cleanly.
//
//     clip BACK.png PAD.png FIREFLY.png OUT.mp4

#include "engine/render/image_ops.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

using engine::render::Image;

constexpr int fps = 24;
constexpr int frames = 48; ///< one loop

/// Lays `over` onto `base` with its top left at (x, y), blending by its alpha times `alpha`.
void blend(Image& base, const Image& over, int x0, int y0, float alpha = 1) {
    for (int y = 0; y < over.height; ++y) {
        int by = y0 + y;
        if (by < 0 || by >= base.height) continue;
        for (int x = 0; x < over.width; ++x) {
            int bx = x0 + x;
            if (bx < 0 || bx >= base.width) continue;
            std::uint32_t o = over.at(x, y), b = base.at(bx, by);
            float a = static_cast<float>(o >> 24) / 255 * alpha;
            std::uint32_t out = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                float oc = static_cast<float>((o >> (8 * k)) & 0xff),
                      bc = static_cast<float>((b >> (8 * k)) & 0xff);
                out |= static_cast<std::uint32_t>(std::lround(bc + (oc - bc) * a)) << (8 * k);
            }
            base.set(bx, by, out);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: clip BACK.png PAD.png FIREFLY.png OUT.mp4\n", stderr);
        return 2;
    }
    auto back = engine::render::loadImage(argv[1]);
    auto pad = engine::render::loadImage(argv[2]);
    auto fly = engine::render::loadImage(argv[3]);
    if (!back || !pad || !fly) {
        std::fputs("clip: a picture cannot be read\n", stderr);
        return 1;
    }
    const int w = back->width & ~1, h = back->height & ~1;
    const char* path = argv[4];

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVFormatContext* out = nullptr;
    if (!encoder || avformat_alloc_output_context2(&out, nullptr, "mp4", path) < 0) return 1;
    AVStream* stream = avformat_new_stream(out, nullptr);
    AVCodecContext* c = avcodec_alloc_context3(encoder);
    c->width = w;
    c->height = h;
    c->time_base = {1, fps};
    c->framerate = {fps, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = 12;
    c->flags |= AV_CODEC_FLAG_QSCALE;
    c->global_quality = FF_QP2LAMBDA * 4;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok =
        avcodec_open2(c, encoder, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, c) >= 0;
    stream->time_base = c->time_base;
    ok = ok && avio_open(&out->pb, path, AVIO_FLAG_WRITE) >= 0 && avformat_write_header(out, nullptr) >= 0;

    AVFrame* frame = av_frame_alloc();
    frame->format = c->pix_fmt;
    frame->width = w;
    frame->height = h;
    av_frame_get_buffer(frame, 0);
    SwsContext* toCodec =
        sws_getContext(w, h, AV_PIX_FMT_RGBA, w, h, c->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
    AVPacket* packet = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(c, packet) == 0) {
            if (packet->duration == 0) packet->duration = 1;
            av_packet_rescale_ts(packet, c->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(out, packet);
        }
    };
    for (int i = 0; ok && i < frames; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / frames;
        Image picture = *back;
        const int padX = w / 2 - pad->width / 2 + static_cast<int>(std::lround(6 * std::sin(turn)));
        const int padY = h - pad->height - 40 + static_cast<int>(std::lround(4 * std::sin(2 * turn)));
        blend(picture, *pad, padX, padY);
        const int flyX = w / 2 - fly->width / 2 + static_cast<int>(std::lround(110 * std::cos(turn)));
        const int flyY = h / 2 - 70 + static_cast<int>(std::lround(34 * std::sin(turn)));
        blend(picture, *fly, flyX, flyY, 0.75f + 0.25f * std::sin(3 * turn));
        const std::uint8_t* src[1] = {reinterpret_cast<const std::uint8_t*>(picture.pixels.data())};
        int stride[1] = {picture.width * 4};
        av_frame_make_writable(frame);
        sws_scale(toCodec, src, stride, 0, h, frame->data, frame->linesize);
        frame->pts = i;
        ok = avcodec_send_frame(c, frame) >= 0;
        drain();
    }
    avcodec_send_frame(c, nullptr);
    drain();
    if (ok) av_write_trailer(out);
    av_packet_free(&packet);
    sws_freeContext(toCodec);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    avio_closep(&out->pb);
    avformat_free_context(out);
    if (!ok) std::fprintf(stderr, "clip: cannot write %s\n", path);
    return ok ? 0 : 1;
}
