#pragma once
// One alert as the user sees it, in the alert central and once more in each popup: title bar
// with the subject and the silence and close pictures, the message, and a bottom bar with the
// date and the company. A click opens the alert, the close picture dismisses it, the silence
// picture and the context menu's "Nunca mais alertar!" silence its type. Every part carries
// the alert id as tag.

#include "core/Rtl_DateTime.h"
#include "widgets/TPNControles.h"

#include <QString>

class TAlertEntrada : public TPNPanel {
    Q_OBJECT
public:
    struct TDados {
        int ID = 0;
        int Tipo = 0;
        QString Assunto;
        QString Mensagem;
        TDateTime Data = 0;
        int Empresa = 0;
    };

    // pNaCentral: laid out as an entry of the central's list; otherwise it fills a popup.
    TAlertEntrada(const TDados &pDados, bool pNaCentral, QWidget *pParent);

    int ID() const { return FID; }
    // Marked by an open or a dismissal; the sweep frees marked entries.
    bool Deletar() const { return FDeletar; }
    void MarcarDeletar();

    TPNLabel *Lbl_Assunto = nullptr;
    TPNLabel *Lbl_Mensagem = nullptr;
    TPNLabel *Lbl_Data = nullptr;
    TPNLabel *Lbl_Empresa = nullptr; // nullptr without a company
    TPNImage *Img_Silenciar = nullptr;
    TPNImage *Img_Close = nullptr;
    TPNImage *Img_Tipo = nullptr;

    static QString TextoData(TDateTime pData);

private:
    void MontarTitulo(const TDados &pDados);
    void MontarConteudo(const TDados &pDados, bool pNaCentral);
    void MontarRodape(const TDados &pDados);
    void LigarMenu(QWidget *pParte);

    int FID = 0;
    bool FDeletar = false;
};
