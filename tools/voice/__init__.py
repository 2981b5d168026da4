"""The synthetic Yoruba voice that makes the course's recordings. README.md has the map."""
