"""Synthesises the music and every other sound of the app that is not speech."""
