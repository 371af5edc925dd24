smiley: .db FFh,0,0,0,0,0,0,0
