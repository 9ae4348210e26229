/*
 * Encodes a film one picture at a time: RGBA goes through the scaler into a single reused frame,
 * then into the encoder, and `drain` moves finished packets to the file. The order is fixed: the
 * encoder opens before its parameters are copied to the stream, the header precedes the first
 * packet, and the trailer follows the last. Once `ok` is false no more pictures are asked for, but
 * control still reaches the releases at the bottom.
 */
#include "engine/video/video_writer.h"

#include "engine/video/detail/ffmpeg.h"

namespace engine::video {

bool writeFilm(const std::string& path, const FilmFormat& f, int frames,
               const std::function<std::span<const std::uint32_t>(int)>& picture) {
    std::string missing;
    const detail::Ffmpeg* av = detail::ffmpeg(missing);
    if (!av) return false;
    const bool lossless = f.codec == Codec::Lossless;
    const AVPixelFormat pixels = lossless ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_YUV420P;
    const AVCodec* encoder = av->avcodec_find_encoder(lossless ? AV_CODEC_ID_FFV1 : AV_CODEC_ID_MPEG4);
    if (!encoder) return false;
    AVFormatContext* out = nullptr;
    const char* container = f.container.empty() ? nullptr : f.container.c_str();
    if (av->avformat_alloc_output_context2(&out, nullptr, container, path.c_str()) < 0) return false;
    AVStream* stream = av->avformat_new_stream(out, nullptr);
    AVCodecContext* c = av->avcodec_alloc_context3(encoder);
    c->width = f.width;
    c->height = f.height;
    // One tick is one frame, which is why the loop can use the picture's number as its pts.
    c->time_base = {1, f.fps};
    c->framerate = {f.fps, 1};
    c->pix_fmt = pixels;
    c->gop_size = f.keyEvery;
    c->flags |= AV_CODEC_FLAG_QSCALE;
    c->global_quality = FF_QP2LAMBDA * f.quantiser;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok = av->avcodec_open2(c, encoder, nullptr) >= 0 &&
              av->avcodec_parameters_from_context(stream->codecpar, c) >= 0;
    // Only a wish: writing the header may replace it with the container's own unit, so `drain`
    // rescales every packet. With 24 fps and a stream unit of 1/12288 s, pts 3 becomes 1536.
    stream->time_base = c->time_base;
    ok = ok && av->avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
         av->avformat_write_header(out, nullptr) >= 0;

    AVFrame* frame = av->av_frame_alloc();
    frame->format = pixels;
    frame->width = f.width;
    frame->height = f.height;
    av->av_frame_get_buffer(frame, 0);
    SwsContext* toCodec = av->sws_getContext(f.width, f.height, AV_PIX_FMT_RGBA, f.width, f.height, pixels,
                                             SWS_BICUBIC, nullptr, nullptr, nullptr);
    AVPacket* packet = av->av_packet_alloc();
    auto drain = [&] {
        while (av->avcodec_receive_packet(c, packet) == 0) {
            // Set before rescaling, since 1 means one frame only in the encoder's ticks.
            if (packet->duration == 0) packet->duration = 1;
            av->av_packet_rescale_ts(packet, c->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av->av_interleaved_write_frame(out, packet);
        }
    };
    // Counted in pixels, whereas the stride below is in bytes.
    const std::size_t size = static_cast<std::size_t>(f.width) * f.height;
    for (int i = 0; ok && i < frames; ++i) {
        auto rgba = picture(i);
        if (rgba.size() < size) {
            ok = false;
            break;
        }
        const std::uint8_t* src[1] = {reinterpret_cast<const std::uint8_t*>(rgba.data())};
        int stride[1] = {f.width * 4};
        // The encoder may still hold the previous picture's buffer; this gives the frame its own
        // before it is overwritten.
        av->av_frame_make_writable(frame);
        av->sws_scale(toCodec, src, stride, 0, f.height, frame->data, frame->linesize);
        frame->pts = i;
        ok = av->avcodec_send_frame(c, frame) >= 0;
        drain();
    }
    // A null frame makes the encoder hand over the packets it has held back.
    av->avcodec_send_frame(c, nullptr);
    drain();
    if (ok) av->av_write_trailer(out);
    av->av_packet_free(&packet);
    av->sws_freeContext(toCodec);
    av->av_frame_free(&frame);
    av->avcodec_free_context(&c);
    av->avio_closep(&out->pb);
    av->avformat_free_context(out);
    return ok;
}

} // namespace engine::video
