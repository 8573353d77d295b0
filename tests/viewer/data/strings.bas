10 PRINT "PRINT GOTO 10 AND OR"
20 A$="":B$="""":C$="REM":PRINT "A";"B"
30 REM PRINT GOTO 10 "unclosed
40 DATA PRINT,"GOTO 10",AND
50 PRINT "REM":REM "quoted" GOTO 20
60 *FX 200,1
70 PRINT"odd""quote"TAB(3)"x"
80 print "lower case stays"
90 PRINT "open string GOTO 10
100 PRINT "after the open one"
