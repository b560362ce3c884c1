#pragma once
// The attachment buttons of the ticket screens (the attendance window and the waiting-ticket
// editor) over the ticket's attachment rows: attach several files, paste a picture, open,
// save elsewhere and delete. New rows reach the database with the ticket's next save.

#include <QString>

#include <functional>

class QWidget;
class TBaseSistema;
class TCad_NovoSuporteAnexo;
class TPNButton;
namespace TPN_Layout {
class TItem;
}
class TDataSet;
class QObject;

namespace TAnexosSuporte {

// The row of an attachment tab's five buttons, named and captioned alike on every screen:
// "Abrir Anexo", "Download Anexo", "Excluir", "Anexar", "Colar Anexo [Ctrl+V]".
TPN_Layout::TItem Botoes(TPNButton *&pAbrir, TPNButton *&pDownload, TPNButton *&pExcluir, TPNButton *&pAnexar,
    TPNButton *&pColar);

// A new row of pAnexos filled by pPreencher and posted; the row is cancelled when either fails,
// so a refused file leaves no half-made row behind.
void IncluirLinha(TBaseSistema &pAnexos, const std::function<void()> &pPreencher);
// Each chosen file in turn; a missing one or one over 10 MB stops the rest with its message.
void Anexar(TCad_NovoSuporteAnexo &pAnexos, QWidget *pTela);
// The clipboard's picture as a JPEG named "Anexo_Copia_" + hh.mm.ss; nothing without one.
void Colar(TCad_NovoSuporteAnexo &pAnexos);
// The clipboard's picture written as that JPEG in the user's private temporary folder, handed
// to pCarregar and removed again; false, doing nothing, when the clipboard holds no picture.
bool ColarImagem(const std::function<void(const QString &pArquivo)> &pCarregar);
// pSemAnexo ("Não há anexo!" unless a screen words it otherwise) without a current attachment
// with content. Any attachment record with the columns ANEXO, ANEXO_TIPO and DESCRICAO.
void Abrir(TBaseSistema &pAnexos, const QString &pSemAnexo = QString());
void Download(TBaseSistema &pAnexos);
// The same over the current row of any rows with those columns (a query's too): pSemAnexo
// without a row holding content; the copy goes with pDono when one is given.
void Abrir(const TDataSet &pLinhas, const QString &pSemAnexo, QObject *pDono);
// pSemAnexo without a current row.
void Download(const TDataSet &pLinhas, const QString &pSemAnexo);
// Only the user who attached it may delete an attachment; asks pPergunta first.
void Excluir(TCad_NovoSuporteAnexo &pAnexos, const QString &pPergunta);
// "Anexos(" + the rows on screen, saved or not + ")".
QString Caption(const TBaseSistema &pAnexos);

} // namespace TAnexosSuporte
