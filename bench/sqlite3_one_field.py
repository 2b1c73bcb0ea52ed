"""Python's sqlite3 reading one field of a table, the reference the database benchmarks compare
the program's reader with: connects, reads every record and adds the values up, then prints the
seconds that took, the records read and their total."""
import sqlite3
import sys
import time

path, table, field = sys.argv[1], sys.argv[2], sys.argv[3]
query = 'SELECT "%s" FROM "%s"' % (field.replace('"', '""'), table.replace('"', '""'))
start = time.perf_counter()
connection = sqlite3.connect(path)
records = 0
total = 0.0
for (value,) in connection.execute(query):
    total += value
    records += 1
connection.close()
print(time.perf_counter() - start, records, total)
