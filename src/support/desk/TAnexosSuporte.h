#pragma once
// The attachment buttons of the ticket screens (the attendance window and the waiting-ticket
// editor) over the ticket's attachment rows: attach several files, paste a picture, open,
// save elsewhere and delete. New rows reach the database with the ticket's next save.

#include <QString>

class QWidget;
class TCad_NovoSuporteAnexo;

namespace TAnexosSuporte {

// Each chosen file in turn; a missing one or one over 10 MB stops the rest with its message.
void Anexar(TCad_NovoSuporteAnexo &pAnexos, QWidget *pTela);
// The clipboard's picture as a JPEG named "Anexo_Copia_" + hh.mm.ss; nothing without one.
void Colar(TCad_NovoSuporteAnexo &pAnexos);
// pSemAnexo ("Não há anexo!" unless a screen words it otherwise) without a current
// attachment with content.
void Abrir(TCad_NovoSuporteAnexo &pAnexos, const QString &pSemAnexo = QString());
void Download(TCad_NovoSuporteAnexo &pAnexos);
// Only the user who attached it may delete an attachment; asks pPergunta first.
void Excluir(TCad_NovoSuporteAnexo &pAnexos, const QString &pPergunta);
// "Anexos(" + the rows on screen, saved or not + ")".
QString Caption(const TCad_NovoSuporteAnexo &pAnexos);

} // namespace TAnexosSuporte
