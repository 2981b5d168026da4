# Prints "milliseconds hertz" for each voiced moment of a sound file.
form Pitch
    sentence File
endform

step = 0.005
lowestHz = 75
highestHz = 500

Read from file: file$
To Pitch: step, lowestHz, highestHz
frames = Get number of frames
for frame to frames
    hz = Get value in frame: frame, "Hertz"
    if hz <> undefined
        seconds = Get time from frame number: frame
        appendInfoLine: seconds * 1000, " ", hz
    endif
endfor
