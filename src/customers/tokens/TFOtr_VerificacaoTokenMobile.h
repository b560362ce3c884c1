#pragma once
// "Verificação do Token Mobile": the seven checks of a customer's mobile service, run as the
// dialog shows, each with its mark: not checked until its check answered, then passed or
// failed. A check whose request failed in transport is failed and its reason shown. When the
// fast-integration file is missing, the address of yesterday's server log is shown with a
// button that copies it. Esc closes.

#include "ui_vcl/dialogs/TModal.h"

#include <array>

class TOtr_VerificacaoTokenMobile;
class TPNImage;
class TPNLabel;

class TFOtr_VerificacaoTokenMobile : public TModal {
    Q_OBJECT

public:
    enum TMarca : int { MarcaNaoVerificada = -1, MarcaFalhou = 0, MarcaPassou = 1 };
    static constexpr int kVerificacoes = 7;

    explicit TFOtr_VerificacaoTokenMobile(QWidget *pOwner = nullptr);

    int CadastroID = 0;
    QString ServidorIP;
    int ServidorPorta = 0;

    TOtr_VerificacaoTokenMobile *VerificacaoToken() const { return FVerificacaoToken; }
    // The mark of check pOrdem (1 to 7).
    TMarca Marca(int pOrdem) const;

    TPNLabel *Lbl_Erro = nullptr;
    TPNLabel *Lbl_ArquivoNaoLocalizado = nullptr;
    TPNLabel *Lbl_EnderecoLog = nullptr;
    TPNImage *Img_Copiar = nullptr;

private:
    void Montar();
    void Verificar();
    void Marcar(int pOrdem, bool pPassou);
    void MostrarLog(bool pMostrar);
    void CopiarEndereco();

    TOtr_VerificacaoTokenMobile *FVerificacaoToken = nullptr;
    std::array<TPNImage *, kVerificacoes> FMarcas {};
};
