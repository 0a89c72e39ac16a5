// SPDX-License-Identifier: Apache-2.0
// The commands that read the input's tracks one by one.
#ifndef VANTOREL_TOOL_TRACKCOMMANDS_H
#define VANTOREL_TOOL_TRACKCOMMANDS_H

#include <string>
#include <string_view>

#include "CommandLine.h"
#include "DiagnosticReport.h"
#include "InputList.h"

/// Both take `read`, the command's read of line.videoTrack, for that track
/// (TrackReader), so that it is not read twice.
///
/// convert --split-tracks IN OUTDIR: each track of --track (by default the
/// video tracks; all: those and every audio track that has clips) of
/// `text`, read on its own (TrackRead.h), selected and redacted as the
/// command line says, written to OUTDIR/STEM.TRACK.edl (.otio with --to
/// otio), STEM the input's name without its extension ("stdin" for -).
/// Prints each file written, one a line: 0; else as WriteList, for the
/// first track that cannot be written.
int SplitTracks(std::string_view text, const CommandLine& line, const std::string& shownFile,
                DiagnosticReport* report, InputList* read);

/// flatten FILE: the video tracks of --track (by default all) of `text`,
/// each selected as the command line says, as the one track an editor
/// sees: at each record frame the clip of the highest track that has one,
/// cut where a higher clip covers it (its source times with it; a piece
/// that does not start where its clip did loses its transition). The
/// clips are numbered anew and carry no audio. Written as WriteList writes
/// a list, in the format of --to (CMX 3600 by default).
int FlattenTracks(std::string_view text, const CommandLine& line, const std::string& shownFile,
                  DiagnosticReport* report, InputList* read);

#endif
