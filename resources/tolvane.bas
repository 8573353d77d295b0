10 REM Tolvane: the BBC Micro end of the Fennick serial link
20 REM BBC BASIC II, DFS, mode 7 (PAGE=&1900 with the DFS)
30 REM Memory map:
40 REM &1900-&5BFF program, variables and BASIC stack
50 REM &5C00-&5EFF 6502 code, assembled when it starts
60 REM &5F00-&5FFF command line and reply buffer
70 REM &6000-&69FF track buffer: 10 sectors of 256 bytes
80 REM &6A00-&7B81 packet: 2 length bytes and up to 4480
90 REM &7B90 OSWORD &7F block, &7BA0 clock, &7BB0 OSGBPB
100 REM &7C00-&7FFF mode 7 screen; zero page &70-&86
110 MODE 7:HIMEM=&5C00
120 PROCinit
130 ON ERROR GOTO 230
140 A%=0:CALL gln:IF ?&FF>127 THEN GOTO 300
150 C$=$lb:IF LEFT$(C$,26)=em$ THEN C$=MID$(C$,27)
160 K$=LEFT$(C$,1)
170 IF K$="*" THEN PROCstar(C$):GOTO 140
180 IF C$="Q" THEN GOTO 300
190 IF C$="N" THEN PROCsize:GOTO 140
200 IF K$="G" THEN PROCget(MID$(C$,2)):GOTO 140
210 IF K$="g" THEN PROCput(MID$(C$,2)):GOTO 140
220 GOTO 140
230 IF E%=1 THEN E%=0:PROCfx(3,0):PROCerr:GOTO 140
240 IF ERR=17 THEN GOTO 300
250 IF E%=2 THEN PROCreply("0")
260 IF E%=3 THEN !pk=0:CALL snd
270 IF E%=4 THEN PROCreply("65536")
280 IF E% THEN E%=0:PRINT " error":GOTO 140
290 PROCend:REPORT:PRINT " at line ";ERL:END
300 PROCend:PRINT "Tolvane ended":END
310 DEF PROCstar(C$)
320 REPEAT C$=MID$(C$,2):UNTIL LEFT$(C$,1)<>"*" AND LEFT$(C$,1)<>" "
330 PRINT "*";C$
340 E%=1:PROCfx(3,1):OSCLI C$:PROCfx(3,0):E%=0
350 PROCreply(mk$)
360 ENDPROC
370 DEF PROCerr
380 E$="":I%=(!&FD AND &FFFF)+1
390 REPEAT B%=?I%:I%=I%+1:IF B% THEN E$=E$+CHR$B%
400 UNTIL B%=0 OR LEN E$>200
410 PRINT "Error: ";E$
420 PROCreply(em$):J%=0:A%=200
430 REPEAT R%=USR(rbt):B%=R% AND 255:T%=R% AND &1000000
440 IF T%=0 THEN IF B%<>ASC MID$(em$,J%+1,1) THEN T%=1:IF J%=0 THEN ?pv=B%:?pf=1
450 IF T%=0 THEN J%=J%+1:A%=50
460 UNTIL T% OR J%=26
470 IF J%=26 THEN PROCreply(E$)
480 ENDPROC
490 DEF PROCsize
500 E%=2:A%=5:X%=gb MOD 256:Y%=gb DIV 256:!(gb+1)=lb:CALL &FFD1
510 D%=lb?(?lb+2):S%=0
520 IF FNdisc(&53,D%,0,1,1)=0 THEN S%=(tb?6 AND 3)*256+tb?7
530 E%=0
540 IF S%>400 THEN S%=204800 ELSE IF S% THEN S%=102400
550 PRINT "Size of drive ";D%;": ";S%
560 PROCreply(STR$S%)
570 ENDPROC
580 DEF PROCget(A$)
590 D%=FNnum(A$,3):A%=200:CALL gln:T%=FNnum($lb,79)
600 IF D%<0 OR T%<0 THEN !pk=0:CALL snd:ENDPROC
610 PRINT "Read  drive ";D%;" track ";T%;
620 E%=3:R%=FNdisc(&53,D%,T%,0,10):E%=0
630 IF R% THEN PRINT " error &";~R%:!pk=0:CALL snd:ENDPROC
640 CALL enc:CALL snd:PROCreply(STR$(?crc+256*(crc?1))):PRINT " ok"
650 ENDPROC
660 DEF PROCput(A$)
670 D%=FNnum(A$,3):A%=200:CALL gln:T%=FNnum($lb,79)
680 IF D%<0 OR T%<0 THEN ENDPROC
690 PRINT "Write drive ";D%;" track ";T%;
700 PROCreply(mk$):CALL rcv
710 IF ?res=2 THEN PRINT " abandoned":ENDPROC
720 IF ?res THEN CALL drn:PRINT " bad packet":PROCreply("65536"):ENDPROC
730 C$=STR$(?crc+256*(crc?1)):E%=4:R%=FNdisc(&4B,D%,T%,0,10):E%=0
740 IF R% THEN PRINT " error &";~R%:PROCreply("65536"):ENDPROC
750 PRINT " ok":PROCreply(C$)
760 ENDPROC
770 DEF FNdisc(c%,d%,t%,s%,n%)
780 LOCAL I%,R%
790 FOR I%=1 TO 3
800 ?ob=d%:ob!1=tb OR &FFFF0000:ob?5=3:ob?6=c%:ob?7=t%:ob?8=s%
810 ob?9=&20+n%:ob?10=255:A%=&7F:X%=ob MOD 256:Y%=ob DIV 256:CALL &FFF1
820 R%=ob?10:IF R%=0 THEN I%=3
830 NEXT
840 =R%
850 DEF FNnum(S$,m%)
860 LOCAL I%,B%
870 B%=LEN S$>0 AND LEN S$<3
880 FOR I%=1 TO LEN S$:B%=B% AND INSTR("0123456789",MID$(S$,I%,1))>0:NEXT
890 IF B% THEN IF VAL S$<=m% THEN =VAL S$
900 =-1
910 DEF PROCreply(S$)
920 $lb=S$:CALL wst
930 ENDPROC
940 DEF PROCfx(a%,x%)
950 A%=a%:X%=x%:Y%=0:CALL &FFF4
960 ENDPROC
970 DEF PROCend
980 ON ERROR OFF
990 PROCfx(126,0):PROCfx(3,0):PROCfx(2,0):PROCfx(7,7):PROCfx(8,7)
1000 ENDPROC
1010 DEF PROCinit
1020 mk$="-----BBC-----PC-----":em$="-----BBCerror1-----PC-----"
1030 tb=&6000:pk=&6A00:ob=&7B90:ck=&7BA0:gb=&7BB0:lb=&5F00
1040 sp=&70:dp=&72:crc=&74:rc=&76:tl=&78:t0=&7A:pf=&7C:pv=&7D
1050 ovf=&7E:ln=&7F:gt=&80:v=&81:n=&82:res=&83:mx=&84
1060 run=&85:cnt=&86:E%=0
1070 PRINT "Tolvane: BBC end of the serial link"
1080 FOR I%=0 TO 2 STEP 2:P%=&5C00
1090 [OPT I%
1100 .wrb JMP &FFEE
1110 .crcb EOR crc+1:STA crc+1:LDY #8
1120 .cb1 ASL crc:ROL crc+1:BCC cb2:LDA crc:EOR #&AF:STA crc
1130 .cb2 DEY:BNE cb1:RTS
1140 .clk LDA #1:LDX #ck MOD 256:LDY #ck DIV 256:JMP &FFF1
1150 .tst JSR clk:LDA ck:STA t0:LDA ck+1:STA t0+1:RTS
1160 .tex JSR clk:SEC:LDA ck:SBC t0:TAX:LDA ck+1:SBC t0+1
1170 CMP tl+1:BNE te1:CPX tl
1180 .te1 RTS
1190 .get LDA #&91:LDX #1:JSR &FFF4:TYA:RTS
1200 .rdb LDA pf:BNE rbp:JSR get:BCC rbx:JSR tst
1210 .rb1 JSR get:BCC rbx:BIT &FF:BMI rb3:JSR tex:BCC rb1
1220 .rb3 SEC:RTS
1230 .rbp LDA #0:STA pf:LDA pv:CLC
1240 .rbx RTS
1250 .rbt STA tl:LDA #0:STA tl+1:JMP rdb
1260 .drn LDA #30:STA tl:LDA #0:STA tl+1
1270 .dr1 JSR rdb:BCC dr1:RTS
1280 .gln STA gt:LDA #0:STA ln:STA ovf:LDA #50:LDX gt:BEQ g1:TXA
1290 .g1 STA tl:LDA #0:STA tl+1
1300 .g2 JSR rdb:BCC g4:LDA gt:BNE g3:BIT &FF:BPL g2
1310 .g3 LDA #13:STA lb:RTS
1320 .g4 CMP #13:BEQ g9:CMP #10:BEQ g2:CMP #27:BEQ g8
1330 LDX ln:BNE g5:CMP #81:BNE g5:STA lb:LDA #13:STA lb+1:RTS
1340 .g5 CPX #250:BCS g6:STA lb,X:INC ln:BNE g2
1350 .g6 STX ovf:BCS g2
1360 .g8 JSR rdb
1370 .g7 LDA #0:STA ln:STA ovf:BEQ g2
1380 .g9 LDA ovf:BNE g7:LDX ln:LDA #13:STA lb,X:RTS
1390 .txon LDA #3:LDX #7:BNE fx
1400 .txof LDA #3:LDX #0
1410 .fx LDY #0:JMP &FFF4
1420 .wst JSR txon:LDX #0
1430 .w3 LDA lb,X:CMP #13:BEQ w4:JSR wrb:INX:BNE w3
1440 .w4 LDA #10:JSR wrb:LDA #13:JSR wrb:JMP txof
1450 .enc LDA #tb MOD 256:STA sp:LDA #tb DIV 256:STA sp+1
1460 LDA #(pk+2) MOD 256:STA dp:LDA #(pk+2) DIV 256:STA dp+1
1470 LDA #0:STA rc:LDA #10:STA rc+1
1480 .e1 LDY #0:LDA (sp),Y:STA v:LDX #255:LDA rc+1:BNE e2:LDX rc
1490 .e2 STX mx:LDY #1
1500 .e3 CPY mx:BCS e4:LDA (sp),Y:CMP v:BNE e4:INY:BNE e3
1510 .e4 STY run:CPY #4:BCC e6:LDA #27:JSR put:LDA #0:JSR put
1520 LDA run:JSR put:LDA v:JSR put:JMP e8
1530 .e6 STY cnt
1540 .e7 LDA v:CMP #27:BNE e5:JSR put:LDA #1
1550 .e5 JSR put:DEC cnt:BNE e7
1560 .e8 CLC:LDA sp:ADC run:STA sp:BCC e9:INC sp+1
1570 .e9 SEC:LDA rc:SBC run:STA rc:BCS e0:DEC rc+1
1580 .e0 LDA rc:ORA rc+1:BNE e1:SEC:LDA dp:SBC #(pk+2) MOD 256:STA pk
1590 LDA dp+1:SBC #(pk+2) DIV 256:STA pk+1:RTS
1600 .put LDY #0:STA (dp),Y:INC dp:BNE pu1:INC dp+1
1610 .pu1 RTS
1620 .snd JSR txon:LDA #0:STA crc:STA crc+1:LDA #pk MOD 256:STA sp
1630 LDA #pk DIV 256:STA sp+1:CLC:LDA pk:ADC #2:STA rc
1640 LDA pk+1:ADC #0:STA rc+1
1650 .s1 LDY #0:LDA (sp),Y:PHA:JSR crcb:PLA:JSR wrb:INC sp:BNE s2
1660 INC sp+1
1670 .s2 LDA rc:BNE s3:DEC rc+1
1680 .s3 DEC rc:LDA rc:ORA rc+1:BNE s1:JMP txof
1690 .rcv LDA #0:STA crc:STA crc+1:STA ovf:LDA #1:STA res
1700 LDA #tb MOD 256:STA dp:LDA #tb DIV 256:STA dp+1
1710 LDA #244:STA tl:LDA #1:STA tl+1:JSR rdc:BCS rx:STA rc
1720 LDA #100:STA tl:LDA #0:STA tl+1:JSR rdc:BCS rx:STA rc+1
1730 CMP #17:BCC r1:BNE rx:LDA rc:CMP #129:BCS rx
1740 .r1 LDA rc+1:BMI rd:ORA rc:BEQ rd
1750 JSR rdc:BCS rx:CMP #27:BEQ r3:JSR out:LDA #1:BNE r5
1760 .r3 JSR rdc:BCS rx:CMP #1:BEQ r4:CMP #0:BEQ r6:CMP #2:BNE rx
1770 LDA #2:STA res
1780 .rx RTS
1790 .r4 LDA #27:JSR out:LDA #2:BNE r5
1800 .r6 JSR rdc:BCS rx:STA n:JSR rdc:BCS rx:STA v:LDX n:BEQ r8
1810 .r7 LDA v:JSR out:DEX:BNE r7
1820 .r8 LDA #4
1830 .r5 STA cnt:SEC:LDA rc:SBC cnt:STA rc:LDA rc+1:SBC #0:STA rc+1:JMP r1
1840 .rd LDA ovf:BNE rx:LDA dp+1:CMP #(tb+2560) DIV 256:BNE rx:LDA dp:BNE rx
1850 LDA #0:STA res:RTS
1860 .rdc JSR rdb:BCS rc9:PHA:JSR crcb:PLA:CLC
1870 .rc9 RTS
1880 .out LDY ovf:BNE ou2:LDY dp+1:CPY #(tb+2560) DIV 256:BEQ ou1
1890 LDY #0:STA (dp),Y:INC dp:BNE ou2:INC dp+1:RTS
1900 .ou1 INC ovf
1910 .ou2 RTS
1920 ]
1930 NEXT
1940 PROCfx(7,8):PROCfx(8,8):PROCfx(2,2):PROCfx(181,1):PROCfx(3,0):PROCfx(21,1)
1950 PRINT "Line at 19200 baud. ESCAPE ends."
1960 ENDPROC
