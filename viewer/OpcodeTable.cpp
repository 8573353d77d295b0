/*
 * Maps each 65C02 opcode byte to its mnemonic and addressing mode, and each mode to its operand
 * template and instruction length. Of indexes the 256-entry opcode table directly by the byte, so
 * every byte has an entry. Length and OperandTemplate index the mode table by the Mode's
 * underlying number. A caller gets the Mode from Of, then passes it to Length and OperandTemplate;
 * the tables are constant and share no other state.
 */
#include "viewer/OpcodeTable.h"

#include <array>

namespace Viewer::Opcodes {

namespace {

// One row per Mode: the operand template and the instruction's byte count, opcode included.
struct ModeInfo {
    const char* operand;
    int length;
};

// Rows must follow the enum's declaration order, because lookups use the Mode's numeric value;
// e.g. Mode::Relative is 12, and kModes[12] is {"&r", 2}.
constexpr std::array<ModeInfo, 15> kModes = {{
    {"", 1}, {"#&l", 2}, {"&l", 2}, {"&hl", 3}, {"&l,X", 2}, {"&l,Y", 2}, {"&hl,X", 3}, {"&hl,Y", 3},
    {"(&l,X)", 2}, {"(&l),Y", 2}, {"A", 1}, {"(&hl)", 3}, {"&r", 2}, {"(&hl,X)", 3}, {"(&l)", 2},
}};

// Short aliases, so that each row of the opcode table fits on one line.
constexpr Mode Imp = Mode::Implied, Imm = Mode::Immediate, Zp = Mode::ZeroPage, Abs = Mode::Absolute,
               ZpX = Mode::ZeroPageX, ZpY = Mode::ZeroPageY, AbsX = Mode::AbsoluteX, AbsY = Mode::AbsoluteY,
               IndX = Mode::IndexedIndirect, IndY = Mode::IndirectIndexed, Acc = Mode::Accumulator,
               Ind = Mode::Indirect, Rel = Mode::Relative, AbsIndX = Mode::AbsoluteIndexedIndirect,
               ZpInd = Mode::ZeroPageIndirect;
// Undefined bytes take the implied mode, so they list as a single byte with no operand.
constexpr Opcode kUndefined = {"???", Imp};

// Indexed by the opcode byte, sixteen to a row.
constexpr std::array<Opcode, 256> kOpcodes = {{
    // &00-&0F
    {"BRK", Imp}, {"ORA", IndX}, kUndefined, kUndefined, {"TSB", Zp}, {"ORA", Zp}, {"ASL", Zp}, kUndefined,
    {"PHP", Imp}, {"ORA", Imm}, {"ASL", Acc}, kUndefined, {"TSB", Abs}, {"ORA", Abs}, {"ASL", Abs}, kUndefined,
    // &10-&1F
    {"BPL", Rel}, {"ORA", IndY}, {"ORA", ZpInd}, kUndefined, {"TRB", Zp}, {"ORA", ZpX}, {"ASL", ZpX}, kUndefined,
    {"CLC", Imp}, {"ORA", AbsY}, {"INC", Acc}, kUndefined, {"TRB", Abs}, {"ORA", AbsX}, {"ASL", AbsX}, kUndefined,
    // &20-&2F
    {"JSR", Abs}, {"AND", IndX}, kUndefined, kUndefined, {"BIT", Zp}, {"AND", Zp}, {"ROL", Zp}, kUndefined,
    {"PLP", Imp}, {"AND", Imm}, {"ROL", Acc}, kUndefined, {"BIT", Abs}, {"AND", Abs}, {"ROL", Abs}, kUndefined,
    // &30-&3F
    {"BMI", Rel}, {"AND", IndY}, {"AND", ZpInd}, kUndefined, {"BIT", ZpX}, {"AND", ZpX}, {"ROL", ZpX}, kUndefined,
    {"SEC", Imp}, {"AND", AbsY}, {"DEC", Acc}, kUndefined, {"BIT", AbsX}, {"AND", AbsX}, {"ROL", AbsX}, kUndefined,
    // &40-&4F
    {"RTI", Imp}, {"EOR", IndX}, kUndefined, kUndefined, kUndefined, {"EOR", Zp}, {"LSR", Zp}, kUndefined,
    {"PHA", Imp}, {"EOR", Imm}, {"LSR", Acc}, kUndefined, {"JMP", Abs}, {"EOR", Abs}, {"LSR", Abs}, kUndefined,
    // &50-&5F
    {"BVC", Rel}, {"EOR", IndY}, {"EOR", ZpInd}, kUndefined, kUndefined, {"EOR", ZpX}, {"LSR", ZpX}, kUndefined,
    {"CLI", Imp}, {"EOR", AbsY}, {"PHY", Imp}, kUndefined, kUndefined, {"EOR", AbsX}, {"LSR", AbsX}, kUndefined,
    // &60-&6F
    {"RTS", Imp}, {"ADC", IndX}, kUndefined, kUndefined, {"STZ", Zp}, {"ADC", Zp}, {"ROR", Zp}, kUndefined,
    {"PLA", Imp}, {"ADC", Imm}, {"ROR", Acc}, kUndefined, {"JMP", Ind}, {"ADC", Abs}, {"ROR", Abs}, kUndefined,
    // &70-&7F
    {"BVS", Rel}, {"ADC", IndY}, {"ADC", ZpInd}, kUndefined, {"STZ", ZpX}, {"ADC", ZpX}, {"ROR", ZpX}, kUndefined,
    {"SEI", Imp}, {"ADC", AbsY}, {"PLY", Imp}, kUndefined, {"JMP", AbsIndX}, {"ADC", AbsX}, {"ROR", AbsX}, kUndefined,
    // &80-&8F
    {"BRA", Rel}, {"STA", IndX}, kUndefined, kUndefined, {"STY", Zp}, {"STA", Zp}, {"STX", Zp}, kUndefined,
    {"DEY", Imp}, {"BIT", Imm}, {"TXA", Imp}, kUndefined, {"STY", Abs}, {"STA", Abs}, {"STX", Abs}, kUndefined,
    // &90-&9F
    {"BCC", Rel}, {"STA", IndY}, {"STA", ZpInd}, kUndefined, {"STY", ZpX}, {"STA", ZpX}, {"STX", ZpY}, kUndefined,
    {"TYA", Imp}, {"STA", AbsY}, {"TXS", Imp}, kUndefined, {"STZ", Abs}, {"STA", AbsX}, {"STZ", AbsX}, kUndefined,
    // &A0-&AF
    {"LDY", Imm}, {"LDA", IndX}, {"LDX", Imm}, kUndefined, {"LDY", Zp}, {"LDA", Zp}, {"LDX", Zp}, kUndefined,
    {"TAY", Imp}, {"LDA", Imm}, {"TAX", Imp}, kUndefined, {"LDY", Abs}, {"LDA", Abs}, {"LDX", Abs}, kUndefined,
    // &B0-&BF
    {"BCS", Rel}, {"LDA", IndY}, {"LDA", ZpInd}, kUndefined, {"LDY", ZpX}, {"LDA", ZpX}, {"LDX", ZpY}, kUndefined,
    {"CLV", Imp}, {"LDA", AbsY}, {"TSX", Imp}, kUndefined, {"LDY", AbsX}, {"LDA", AbsX}, {"LDX", AbsY}, kUndefined,
    // &C0-&CF
    {"CPY", Imm}, {"CMP", IndX}, kUndefined, kUndefined, {"CPY", Zp}, {"CMP", Zp}, {"DEC", Zp}, kUndefined,
    {"INY", Imp}, {"CMP", Imm}, {"DEX", Imp}, kUndefined, {"CPY", Abs}, {"CMP", Abs}, {"DEC", Abs}, kUndefined,
    // &D0-&DF
    {"BNE", Rel}, {"CMP", IndY}, {"CMP", ZpInd}, kUndefined, kUndefined, {"CMP", ZpX}, {"DEC", ZpX}, kUndefined,
    {"CLD", Imp}, {"CMP", AbsY}, {"PHX", Imp}, kUndefined, kUndefined, {"CMP", AbsX}, {"DEC", AbsX}, kUndefined,
    // &E0-&EF
    {"CPX", Imm}, {"SBC", IndX}, kUndefined, kUndefined, {"CPX", Zp}, {"SBC", Zp}, {"INC", Zp}, kUndefined,
    {"INX", Imp}, {"SBC", Imm}, {"NOP", Imp}, kUndefined, {"CPX", Abs}, {"SBC", Abs}, {"INC", Abs}, kUndefined,
    // &F0-&FF
    {"BEQ", Rel}, {"SBC", IndY}, {"SBC", ZpInd}, kUndefined, {"NOP", Imp}, {"SBC", ZpX}, {"INC", ZpX}, kUndefined,
    {"SED", Imp}, {"SBC", AbsY}, {"PLX", Imp}, kUndefined, kUndefined, {"SBC", AbsX}, {"INC", AbsX}, kUndefined,
}};

}  // namespace

// The uint8_t parameter keeps the index within 0 to 255, the table's size; e.g. 0x6C gives {"JMP",
// Ind}.
const Opcode& Of(std::uint8_t opcode) { return kOpcodes[opcode]; }

// `mode` must be one of the enum's 15 values; e.g. ZeroPageX, value 4, gives length 2.
int Length(Mode mode) { return kModes[std::size_t(mode)].length; }

// Points into a string literal, so it stays valid for the whole program; e.g. Accumulator gives
// "A".
const char* OperandTemplate(Mode mode) { return kModes[std::size_t(mode)].operand; }

}  // namespace Viewer::Opcodes
