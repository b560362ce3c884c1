#pragma once
// The bookable resources screen ("Cadastro" > "Outros" > "Recursos para Agendamento"): find
// resources by code and part of the description ("Consulta") and write one ("Principal"):
// its description in upper case and a note. A resource that has bookings is not deleted:
// the database's refusal shows as "Não é possível excluir um recurso que já foi utilizado!".

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class QStyleOptionViewItem;
class TCad_Recurso;
class TCns_Recurso;
class TPNLabel;
class TPNMemo;

class TfCad_Recurso : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_Recurso(QWidget *pParent = nullptr);
    ~TfCad_Recurso() override;

    static void Grd_GradeDrawColumnCell(QStyleOptionViewItem &Option);

    TCad_Recurso *Cadastro() const { return FCadastro; }
    TCns_Recurso *Consulta() const { return FConsulta; }

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNMemo *DBMm_Observacao = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    bool ConfirmarCancelamento() override { return true; }
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_Recurso *FConsulta = nullptr;
    TCad_Recurso *FCadastro = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Recurso> fCad_Recurso;
