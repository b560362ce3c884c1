-- The photo of a party; the dashboard shows the logged user's employee photo in its header.
ALTER TABLE CADASTRO ADD FOTO BLOB SUB_TYPE 0 SEGMENT SIZE 80;
