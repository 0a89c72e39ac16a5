# SPDX-License-Identifier: Apache-2.0
# Every exported name of the library's interface, in the Itanium C++ ABI
# that both the Linux and the MinGW builds use: each constructor (complete
# and base object forms), destructor (deleting, complete, base) and member
# of the three classes, public and protected, their vtables, VTTs, typeinfo
# and virtual-base thunks, and each form of the free functions. A member the
# header declares but the library no longer defines drops out of an export
# table and fails the check that reads it.
#
# The two targets spell two types apart: std::uint64_t (`u64`: m on Linux,
# y on Windows) and std::int64_t (`i64`: l on Linux, x on Windows).
function(vantorel_interface_exports result u64 i64)
    set(names
        # The range: constructors, destructors, every member, vtable, typeinfo
        _ZN8CTCRange5InDurEjj _ZN8CTCRange5InOutEjj _ZN8CTCRange5SetInEj
        _ZN8CTCRange6OutDurEjj _ZN8CTCRange9GetEffectEPjS0_Pci _ZN8CTCRange9HasEffectEv
        _ZN8CTCRange9SetEffectEjPcj _ZN8CTCRangeC1ERKS_ _ZN8CTCRangeC1Ejj _ZN8CTCRangeC1Ev
        _ZN8CTCRangeC2ERKS_ _ZN8CTCRangeC2Ejj _ZN8CTCRangeC2Ev _ZN8CTCRangeD0Ev
        _ZN8CTCRangeD1Ev _ZN8CTCRangeD2Ev _ZN8CTCRangeaSERKS_ _ZNK8CTCRange2InEv
        _ZNK8CTCRange3DurEv _ZNK8CTCRange3OutEv _ZNK8CTCRange4LastEv _ZNK8CTCRange5IndexEj
        _ZNK8CTCRange9EncompassERKS_ _ZNK8CTCRange9IntersectERKS_ _ZNK8CTCRange9IntersectEj
        _ZTI8CTCRange _ZTV8CTCRange
        # The clip, its virtual-base thunks and VTT included
        _ZN5CClip10ClipMaxLenEj _ZN5CClip10ClipOutDurEjj _ZN5CClip10SetCommentEPKc
        _ZN5CClip11SetClipNameEPKc _ZN5CClip12CreationTimeEv
        _ZN5CClip15SetCreationTimeE${i64} _ZN5CClip4NameEPc${u64} _ZN5CClip4NextEPS_
        _ZN5CClip4PrevEPS_ _ZN5CClip4ReelEPc${u64} _ZN5CClip5pNameEv _ZN5CClip5pReelEv
        _ZN5CClip6ClipInEj _ZN5CClip6ParentEPv _ZN5CClip6ParentEv _ZN5CClip6SelectEj
        _ZN5CClip7AudChanEj _ZN5CClip7ChannelEj _ZN5CClip7ClipAuxEj _ZN5CClip7ClipDurEj
        _ZN5CClip7ClipEndEj _ZN5CClip7ClipOutEj _ZN5CClip7CommentEPc${u64}
        _ZN5CClip7GetClipEP5DCLIP _ZN5CClip7InfChanEj _ZN5CClip7SetClipEPK5DCLIP
        _ZN5CClip7SetClipEPKS_ _ZN5CClip7SetClipERKS_ _ZN5CClip7SetNameEPKc
        _ZN5CClip7SetReelEPKc _ZN5CClip7VidChanEj _ZN5CClip8ClipNameEPc${u64}
        _ZN5CClip8UserDataEPv _ZN5CClip8UserDataEv _ZN5CClip8pCommentEv
        _ZN5CClip9ClearClipEv _ZN5CClip9ClipInDurEjj _ZN5CClip9ClipInOutEjj
        _ZN5CClip9ClipStartEj _ZN5CClip9GetStringEPcPKc${u64} _ZN5CClip9SetStringEPPcPKc
        _ZN5CClip9pClipNameEv _ZN5CClipC1EP5DCLIPj _ZN5CClipC1EP5DCLIPjjPv _ZN5CClipC1EPKc
        _ZN5CClipC1EPS_ _ZN5CClipC1ERKS_ _ZN5CClipC1EjjjjjPKcS1_PvjS1_S1_ _ZN5CClipC1Ev
        _ZN5CClipC2EP5DCLIPj _ZN5CClipC2EP5DCLIPjjPv _ZN5CClipC2EPKc _ZN5CClipC2EPS_
        _ZN5CClipC2ERKS_ _ZN5CClipC2EjjjjjPKcS1_PvjS1_S1_ _ZN5CClipC2Ev _ZN5CClipD0Ev
        _ZN5CClipD1Ev _ZN5CClipD2Ev _ZN5CClipaSERKS_ _ZNK5CClip10ClipMaxLenEv
        _ZNK5CClip10HasCommentEv _ZNK5CClip11HasClipNameEv _ZNK5CClip4NextEv
        _ZNK5CClip4PrevEv _ZNK5CClip5pNameEv _ZNK5CClip5pReelEv _ZNK5CClip6ClipInEv
        _ZNK5CClip6SelectEv _ZNK5CClip7AudChanEv _ZNK5CClip7ChannelEv _ZNK5CClip7ClipAuxEv
        _ZNK5CClip7ClipDurEv _ZNK5CClip7ClipEndEv _ZNK5CClip7ClipOutEv _ZNK5CClip7HasNameEv
        _ZNK5CClip7HasReelEv _ZNK5CClip7InfChanEv _ZNK5CClip7VidChanEv _ZNK5CClip8pCommentEv
        _ZNK5CClip9ClipStartEv _ZNK5CClip9TranslateEj _ZNK5CClip9pClipNameEv _ZTI5CClip
        _ZTT5CClip _ZTV5CClip _ZTv0_n24_N5CClipD0Ev _ZTv0_n24_N5CClipD1Ev
        # The master clip
        _ZN11CMasterClip11SetChanNameEjPc _ZN11CMasterClip12ChanUserDataEj
        _ZN11CMasterClip12ChanUserDataEjPv _ZN11CMasterClip21CMASTERCLIP_ZEROCHANSEv
        _ZN11CMasterClip7ResetInEj _ZN11CMasterClip7SetClipERKS_ _ZN11CMasterClip8ChanNameEj
        _ZN11CMasterClipC1EPK5CClip _ZN11CMasterClipC1EPKS_ _ZN11CMasterClipC1EPKc
        _ZN11CMasterClipC1ERKS_ _ZN11CMasterClipC1Ev _ZN11CMasterClipC2EPK5CClip
        _ZN11CMasterClipC2EPKS_ _ZN11CMasterClipC2EPKc _ZN11CMasterClipC2ERKS_
        _ZN11CMasterClipC2Ev _ZN11CMasterClipD0Ev _ZN11CMasterClipD1Ev _ZN11CMasterClipD2Ev
        _ZN11CMasterClipaSERKS_ _ZTI11CMasterClip _ZTT11CMasterClip _ZTV11CMasterClip
        _ZTv0_n24_N11CMasterClipD0Ev _ZTv0_n24_N11CMasterClipD1Ev
        _ZTv0_n40_N11CMasterClipD0Ev _ZTv0_n40_N11CMasterClipD1Ev
        # The free functions, both character forms
        _Z10strcmpClipPcPKc _Z10strcmpClipPcPKh _Z10strcmpClipPhPKc _Z10strcmpClipPhPKh
        _Z10strcpyClipPcPKc _Z10strcpyClipPcPKh _Z10strcpyClipPhPKc _Z10strcpyClipPhPKh
        _Z13IsSpecialClipPKc _Z13IsSpecialClipPKh _Z14IsWritableClipPKc _Z7padClipPci
        _Z7padClipPhi _Z8termClipPci _Z8termClipPhi
    )
    set(${result} "${names}" PARENT_SCOPE)
endfunction()
