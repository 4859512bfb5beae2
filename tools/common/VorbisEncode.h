// The one Ogg Vorbis encoding loop: the sound generator writes the game's music and
// effects with it, and the audio tests make their own files with it.
#pragma once
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>

// Encodes frames of channels at rate and variable bit rate quality (-0.1 .. 1) as one
// logical stream with the given serial number; encoder, when given, is named in the
// comment header. fill(buffer, at, n) puts frames at .. at + n - 1 into buffer[channel][0 ..
// n - 1]; page(p) keeps each finished page, in order, and says whether it could. False when
// the encoder refuses the format or a page was not kept (no page is offered after that).
template <typename TFill, typename TPage>
bool EncodeVorbis(int channels, int rate, float quality, int serial, const char* encoder, std::size_t frames,
                  TFill fill, TPage page) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  if (encoder) vorbis_comment_add_tag(&vc, "ENCODER", encoder);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  bool ok = true;
  ogg_packet hdr, hdrComm, hdrCode;
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdrComm);
  ogg_stream_packetin(&os, &hdrCode);
  ogg_page pg;
  while (ogg_stream_flush(&os, &pg) != 0) ok = ok && page(pg);

  constexpr std::size_t kChunk = 4096;
  std::size_t pos = 0;
  bool eos = false;
  while (!eos) {
    const std::size_t n = std::min(kChunk, frames - pos);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      fill(vorbis_analysis_buffer(&vd, static_cast<int>(n)), pos, n);
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet pkt;
      while (vorbis_bitrate_flushpacket(&vd, &pkt)) {
        ogg_stream_packetin(&os, &pkt);
        while (ogg_stream_pageout(&os, &pg) != 0) {
          ok = ok && page(pg);
          if (ogg_page_eos(&pg)) eos = true;
        }
      }
    }
    if (n == 0 && !eos) {
      // The final packets are out; make sure the last page is written.
      while (ogg_stream_flush(&os, &pg) != 0) ok = ok && page(pg);
      eos = true;
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return ok;
}
