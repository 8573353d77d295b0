10 REM Tolvane: the BBC Micro end of the Fennick serial link
20 REM BBC BASIC II, DFS, mode 7 (PAGE=&1900 with the DFS)
30 REM Memory map:
40 REM &1900-&59FF program, variables and BASIC stack
50 REM &5A00-&5EFF 6502 code, assembled when it starts
60 REM &5F00-&5FFF command line and reply buffer
70 REM &6000-&69FF track buffer: 10 sectors of 256 bytes
80 REM &6A00-&7B81 packet: 2 length bytes and up to 4480
90 REM &7B90 OSWORD &7F block, &7BA0 clock, &7BB0 OSGBPB
95 REM &7BC0 OSWORD &7F seek block that keeps the motor on
100 REM &7C00-&7FFF mode 7 screen; zero page &70-&86
110 PROCfx(181,1):PROCfx(2,2):PROCfx(21,1):PROCfx(7,8):PROCfx(8,8)
112 REM Listens at 19200 from here on: a command sent while the
114 REM program prepares waits in the RS423 buffer; bytes the
116 REM speed change garbles are skipped before a command
118 MODE 7:HIMEM=&5A00
120 PROCinit
130 ON ERROR GOTO 250
140 REM One command a line from the PC, ESCAPE key ends
150 A%=0:CALL gln:IF ?&FF>127 THEN GOTO 320
160 C$=$lb:IF LEFT$(C$,26)=em$ THEN C$=MID$(C$,27)
170 K$=LEFT$(C$,1):IF K$<>"G" THEN F%=-1
180 IF K$="*" THEN PROCstar(C$):GOTO 150
190 IF C$="Q" THEN GOTO 320
200 IF C$="N" THEN PROCsize:GOTO 150
210 IF K$="G" THEN PROCget(MID$(C$,2)):GOTO 150
220 IF K$="g" THEN PROCput(MID$(C$,2)):GOTO 150
230 GOTO 150
240 REM E%: what a BRK error answers to the PC
250 tr%=3:IF E%=1 THEN E%=0:PROCfx(3,0):PROCerr:GOTO 150
260 IF ERR=17 THEN GOTO 320
270 IF E%=2 THEN PROCreply("0")
280 IF E%=3 THEN !pk=0:CALL snd
290 IF E%=4 THEN PROCreply("65536")
300 IF E% THEN E%=0:PRINT " error":GOTO 150
310 PROCend:REPORT:PRINT " at line ";ERL:END
320 PROCend:PRINT "Tolvane ended":END
330 REM Star command: its output to the line, then marker
340 DEF PROCstar(C$)
350 REPEAT C$=MID$(C$,2):UNTIL LEFT$(C$,1)<>"*" AND LEFT$(C$,1)<>" "
360 PRINT "*";C$
370 E%=1:PROCfx(3,1):OSCLI C$:PROCfx(3,0):E%=0
380 PROCreply(mk$)
390 ENDPROC
400 REM Error marker, then the error text once the PC
410 REM echoes the marker; any other byte starts a command
420 DEF PROCerr
430 E$="":I%=(!&FD AND &FFFF)+1
440 REPEAT B%=?I%:I%=I%+1:IF B% THEN E$=E$+CHR$B%
450 UNTIL B%=0 OR LEN E$>200
460 PRINT "Error: ";E$
470 PROCreply(em$):J%=0:A%=200
480 REPEAT R%=USR(rbt):B%=R% AND 255:T%=R% AND &1000000
490 IF T%=0 THEN IF B%<>ASC MID$(em$,J%+1,1) THEN T%=1:IF J%=0 THEN ?pv=B%:?pf=1
500 IF T%=0 THEN J%=J%+1:A%=50
510 UNTIL T% OR J%=26
520 IF J%=26 THEN PROCreply(E$)
530 ENDPROC
540 REM N: 80 tracks from 401 sectors up, else 40
550 DEF PROCsize
560 E%=2:A%=5:X%=gb MOD 256:Y%=gb DIV 256:!(gb+1)=lb:CALL &FFD1
570 D%=lb?(?lb+2):S%=0
580 IF FNdisc(&53,D%,0,1,1)=0 THEN S%=(tb?6 AND 3)*256+tb?7
590 E%=0
600 IF S%>400 THEN S%=204800 ELSE IF S% THEN S%=102400
610 PRINT "Size of drive ";D%;": ";S%
620 PROCreply(STR$S%)
630 ENDPROC
640 REM G d t: track as a packet, then its CRC; a track
650 REM that cannot be read is an empty packet, no CRC
660 DEF PROCget(A$)
670 D%=FNnum(A$,3):A%=200:CALL gln:T%=FNnum($lb,79)
680 IF D%<0 OR T%<0 THEN !pk=0:CALL snd:ENDPROC
690 PRINT "Read  drive ";D%;" track ";T%;
695 ?kb=D%:kb!5=&6901+T%*65536
700 IF F%<>D%*256+T% THEN E%=3:R%=FNdisc(&53,D%,T%,0,10):E%=0:IF R%=0 THEN CALL enc
705 F%=-1
710 IF R% THEN PRINT " error &";~R%:!pk=0:CALL snd:ENDPROC
720 CALL snd:PROCreply(STR$(?crc+256*(crc?1))):PRINT " ok"
722 REM The next track is read and encoded, once the reply has
724 REM left, while the PC takes it in: the motor keeps turning
726 IF T%<79 THEN CALL fls:E%=5:tr%=1:R%=FNdisc(&53,D%,T%+1,0,10):tr%=3:E%=0:IF R%=0 THEN CALL enc:F%=D%*256+T%+1
730 ENDPROC
740 REM g d t: marker, packet, CRC; only a packet that
750 REM decodes to a whole track is written; a bad one
760 REM gets a CRC reply (65536) no 16-bit CRC matches
770 DEF PROCput(A$)
780 D%=FNnum(A$,3):A%=200:CALL gln:T%=FNnum($lb,79)
790 IF D%<0 OR T%<0 THEN ENDPROC
800 PRINT "Write drive ";D%;" track ";T%;
810 PROCreply(mk$):CALL rcv
820 IF ?res=2 THEN PRINT " abandoned":ENDPROC
830 IF ?res THEN CALL drn:PRINT " bad packet":PROCreply("65536"):ENDPROC
840 C$=STR$(?crc+256*(crc?1)):E%=4:R%=FNdisc(&4B,D%,T%,0,10):E%=0
850 IF R% THEN PRINT " error &";~R%:PROCreply("65536"):ENDPROC
860 PRINT " ok":PROCreply(C$)
870 ENDPROC
880 REM OSWORD &7F: 8271 read &53 or write &4B, tr% tries
890 DEF FNdisc(c%,d%,t%,s%,n%)
900 LOCAL I%,R%
910 FOR I%=1 TO tr%
920 ?ob=d%:ob!1=tb OR &FFFF0000:ob?5=3:ob?6=c%:ob?7=t%:ob?8=s%
930 ob?9=&20+n%:ob?10=255:A%=&7F:X%=ob MOD 256:Y%=ob DIV 256:CALL &FFF1
940 R%=ob?10:IF R%=0 THEN I%=3
950 NEXT
960 =R%
970 DEF FNnum(S$,m%)
980 LOCAL I%,B%
990 B%=LEN S$>0 AND LEN S$<3
1000 FOR I%=1 TO LEN S$:B%=B% AND INSTR("0123456789",MID$(S$,I%,1))>0:NEXT
1010 IF B% THEN IF VAL S$<=m% THEN =VAL S$
1020 =-1
1030 DEF PROCreply(S$)
1040 $lb=S$:CALL wst
1050 ENDPROC
1060 DEF PROCfx(a%,x%)
1070 A%=a%:X%=x%:Y%=0:CALL &FFF4
1080 ENDPROC
1090 DEF PROCend
1100 ON ERROR OFF
1110 PROCfx(126,0):PROCfx(3,0):PROCfx(2,0):PROCfx(7,7):PROCfx(8,7)
1120 ENDPROC
1130 DEF PROCinit
1140 mk$="-----BBC-----PC-----":em$="-----BBCerror1-----PC-----"
1150 tb=&6000:pk=&6A00:ob=&7B90:ck=&7BA0:gb=&7BB0:lb=&5F00:kb=&7BC0
1160 sp=&70:dp=&72:crc=&74:rc=&76:tl=&78:t0=&7A:pf=&7C:pv=&7D
1170 ovf=&7E:ln=&7F:gt=&80:v=&81:n=&82:res=&83:mx=&84
1180 run=&85:cnt=&86:E%=0:F%=-1:tr%=3
1190 PRINT "Tolvane: BBC end of the serial link"
1200 FOR I%=0 TO 2 STEP 2:P%=&5A00
1210 [OPT I%
1220 \ CRC step, polynomial &AF, MSB first, start 0
1230 .crcb EOR crc+1:STA crc+1:LDY #8
1240 .cb1 ASL crc:ROL crc+1:BCC cb2:LDA crc:EOR #&AF:STA crc
1250 .cb2 DEY:BNE cb1:RTS
1260 \ time-outs in centiseconds (tl) on the OS clock
1270 .clk LDA #1:LDX #ck MOD 256:LDY #ck DIV 256:JMP &FFF1
1280 .tst JSR clk:LDA ck:STA t0:LDA ck+1:STA t0+1:RTS
1290 .tex JSR clk:SEC:LDA ck:SBC t0:TAX:LDA ck+1:SBC t0+1
1300 CMP tl+1:BNE te1:CPX tl
1310 .te1 RTS
1320 .get LDA #&91:LDX #1:JSR &FFF4:TYA:RTS
1330 \ rdb, RS423 byte in A, C set on time-out or ESCAPE
1340 .rdb LDA pf:BNE rbp:JSR get:BCC rbx:JSR tst
1350 .rb1 JSR get:BCC rbx:BIT &FF:BMI rb3:JSR tex:BCC rb1
1360 .rb3 SEC:RTS
1370 .rbp LDA #0:STA pf:LDA pv:CLC
1380 .rbx RTS
1390 .rbt STA tl:LDA #0:STA tl+1:JMP rdb
1400 .drn LDA #30:STA tl:LDA #0:STA tl+1
1410 .dr1 JSR rdb:BCC dr1:RTS
1420 \ gln, a line up to CR, LF ignored, ESC x drops it,
1430 \ Q first is at once; A=0 waits, else A cs a byte;
1435 \ a command (A=0) starts at its first * G g or N
1440 .gln STA gt:LDA #0:STA ln:STA ovf:LDA #50:LDX gt:BEQ g1:TXA
1450 .g1 STA tl:LDA #0:STA tl+1
1460 .g2 JSR rdb:BCC g4:LDA gt:BNE g3:BIT &FF:BPL g2
1470 .g3 LDA #13:STA lb:RTS
1480 .g4 CMP #13:BEQ g9:CMP #10:BEQ g2:CMP #27:BEQ g8
1490 LDX ln:BNE g5:CMP #81:BNE gk:STA lb:LDA #13:STA lb+1:RTS
1495 .gk LDY gt:BNE g5:CMP #42:BEQ g5:CMP #71:BEQ g5:CMP #103:BEQ g5:CMP #78:BNE g2
1500 .g5 CPX #250:BCS g6:STA lb,X:INC ln:BNE g2
1510 .g6 STX ovf:BCS g2
1520 .g8 JSR rdb
1530 .g7 LDA #0:STA ln:STA ovf:BEQ g2
1540 .g9 LDA ovf:BNE g7:LDX ln:LDA #13:STA lb,X:RTS
1550 \ bytes go out by OSWRCH, RS423 only, no VDU
1560 .wrb JMP &FFEE
1570 .txon LDA #3:LDX #7:BNE fx
1580 .txof LDA #3:LDX #0
1590 .fx LDY #0:JMP &FFF4
1600 .wst JSR txon:LDX #0
1610 .w3 LDA lb,X:CMP #13:BEQ w4:JSR wrb:INX:BNE w3
1620 .w4 LDA #10:JSR wrb:LDA #13:JSR wrb:JMP txof
1630 \ enc, runs of 4-255 as ESC 0 n v, 27 as ESC 1
1640 .enc LDA #tb MOD 256:STA sp:LDA #tb DIV 256:STA sp+1
1650 LDA #(pk+2) MOD 256:STA dp:LDA #(pk+2) DIV 256:STA dp+1
1660 LDA #0:STA rc:LDA #10:STA rc+1
1670 .e1 LDY #0:LDA (sp),Y:STA v:LDX #255:LDA rc+1:BNE e2:LDX rc
1680 .e2 STX mx:LDY #1
1690 .e3 CPY mx:BCS e4:LDA (sp),Y:CMP v:BNE e4:INY:BNE e3
1700 .e4 STY run:CPY #4:BCC e6:LDA #27:JSR put:LDA #0:JSR put
1710 LDA run:JSR put:LDA v:JSR put:JMP e8
1720 .e6 STY cnt
1730 .e7 LDA v:CMP #27:BNE e5:JSR put:LDA #1
1740 .e5 JSR put:DEC cnt:BNE e7
1750 .e8 CLC:LDA sp:ADC run:STA sp:BCC e9:INC sp+1
1760 .e9 SEC:LDA rc:SBC run:STA rc:BCS e0:DEC rc+1
1770 .e0 LDA rc:ORA rc+1:BNE e1:SEC:LDA dp:SBC #(pk+2) MOD 256:STA pk
1780 LDA dp+1:SBC #(pk+2) DIV 256:STA pk+1:RTS
1790 .put LDY #0:STA (dp),Y:INC dp:BNE pu1:INC dp+1
1800 .pu1 RTS
1810 \ snd, length bytes and payload straight to the ACIA
1812 \ once the OS has sent what it holds; each byte's CRC
1814 \ step runs while the one before it leaves the line
1820 .snd LDA #0:STA crc:STA crc+1:LDA #pk MOD 256:STA sp
1830 LDA #pk DIV 256:STA sp+1:CLC:LDA pk:ADC #2:STA rc
1840 LDA pk+1:ADC #0:STA rc+1
1845 JSR fls
1850 .s1 LDY #0:LDA (sp),Y:TAX
1855 .s4 BIT &FF:BMI s9:LDA &FE08:AND #2:BEQ s4:STX &FE09:TXA:JSR crcb:INC sp:BNE s2
1860 INC sp+1:LDA sp+1:CMP #(pk DIV 256)+5:BNE s2:JSR kep
1870 .s2 LDA rc:BNE s3:DEC rc+1
1880 .s3 DEC rc:LDA rc:ORA rc+1:BNE s1
1884 .s9 RTS
1885 \ kep seeks the track in hand, so the motor keeps turning
1886 .kep LDA #&7F:LDX #kb MOD 256:LDY #kb DIV 256:JMP &FFF1
1887 \ fls, waits until the OS has sent its RS423 output
1888 .fls BIT &FF:BMI f9:LDA #152:LDX #2:JSR &FFF4:BCC fls
1889 .f9 RTS
1890 \ rcv, decode into the track buffer as bytes come
1900 \ res 0 whole track, 1 bad packet, 2 ESC 2 seen
1910 .rcv LDA #0:STA crc:STA crc+1:STA ovf:LDA #1:STA res
1920 LDA #tb MOD 256:STA dp:LDA #tb DIV 256:STA dp+1
1930 LDA #244:STA tl:LDA #1:STA tl+1:JSR rdc:BCS rx:STA rc
1940 LDA #100:STA tl:LDA #0:STA tl+1:JSR rdc:BCS rx:STA rc+1
1950 CMP #17:BCC r1:BNE rx:LDA rc:CMP #129:BCS rx
1960 .r1 LDA rc+1:BMI rd:ORA rc:BEQ rd
1970 JSR rdc:BCS rx:CMP #27:BEQ r3:JSR out:LDA #1:BNE r5
1980 .r3 JSR rdc:BCS rx:CMP #1:BEQ r4:CMP #0:BEQ r6:CMP #2:BNE rx
1990 LDA #2:STA res
2000 .rx RTS
2010 .r4 LDA #27:JSR out:LDA #2:BNE r5
2020 .r6 JSR rdc:BCS rx:STA n:JSR rdc:BCS rx:STA v:LDX n:BEQ r8
2030 .r7 LDA v:JSR out:DEX:BNE r7
2040 .r8 LDA #4
2050 .r5 STA cnt:SEC:LDA rc:SBC cnt:STA rc:LDA rc+1:SBC #0:STA rc+1:JMP r1
2060 .rd LDA ovf:BNE rx:LDA dp+1:CMP #(tb+2560) DIV 256:BNE rx:LDA dp:BNE rx
2070 LDA #0:STA res:RTS
2080 .rdc JSR rdb:BCS rc9:PHA:JSR crcb:PLA:CLC
2090 .rc9 RTS
2100 .out LDY ovf:BNE ou2:LDY dp+1:CPY #(tb+2560) DIV 256:BEQ ou1
2110 LDY #0:STA (dp),Y:INC dp:BNE ou2:INC dp+1:RTS
2120 .ou1 INC ovf
2130 .ou2 RTS
2140 ]
2150 NEXT
2152 REM Assembling writes nowhere below &5A00; past the code's
2154 REM room it reaches only buffers that hold nothing yet
2156 IF P%>lb THEN PROCend:PRINT "Tolvane cannot run: its code ends at &";~P%;" over its buffers at &";~lb:END
2160 PROCfx(3,0)
2170 PRINT "Line at 19200 baud. ESCAPE ends."
2180 ENDPROC
