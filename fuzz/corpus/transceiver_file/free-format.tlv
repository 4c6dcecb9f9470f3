  "MV-627" trailing, "150-174MHz",Wide , "3",	"90s","off",1,0,1,+1,-0,x,0,0,0,0,0,0,0,0,0,1,0,0,2,1,"25.0s","Priority","CH01","Time Operated Scanning","0.5s"
"AB
C","146.5,123456","146.5","D023I","67","Yes","Maybe""