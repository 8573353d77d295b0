#pragma once

#include <cstdint>

// The 6502 instruction set with the 65C02 additions (BRA, PHX/PHY/PLX/PLY, STZ,
// TSB/TRB, BIT immediate and indexed, INC A/DEC A, JMP (abs,X), (zp)), as the
// disassembly lists it. The opcodes the 65C02 leaves undefined list as "???".
namespace Viewer::Opcodes {

enum class Mode : std::uint8_t {
    Implied,                  // also every undefined opcode
    Immediate,                // #&l
    ZeroPage,                 // &l
    Absolute,                 // &hl
    ZeroPageX,                // &l,X
    ZeroPageY,                // &l,Y
    AbsoluteX,                // &hl,X
    AbsoluteY,                // &hl,Y
    IndexedIndirect,          // (&l,X)
    IndirectIndexed,          // (&l),Y
    Accumulator,              // A
    Indirect,                 // (&hl)
    Relative,                 // &r
    AbsoluteIndexedIndirect,  // (&hl,X)
    ZeroPageIndirect,         // (&l)
};

struct Opcode {
    char mnemonic[4];  // three characters
    Mode mode;
};

// The entry of an opcode byte.
const Opcode& Of(std::uint8_t opcode);

// The instruction's length in bytes, opcode included (1 to 3).
int Length(Mode mode);

// The operand as a template: `l` stands for the instruction's second byte, `h`
// for its third, `r` for a branch target; any other character stands for itself.
const char* OperandTemplate(Mode mode);

}  // namespace Viewer::Opcodes
