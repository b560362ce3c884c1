#pragma once
// The event types screen ("Cadastro" > "Eventos"): find types by code and part of the name
// ("Consulta") and write one ("Principal"). A type that events already use cannot be
// deleted; the screen says so.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Evento;
class TCns_Evento;
class TPNEdit;
class TPNLabel;

class TfCad_Evento : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_Evento(QWidget *pParent = nullptr);
    ~TfCad_Evento() override;

    // Opens the screen on the event type pID; refused while a type is being edited.
    void getRegistro(int pID, const Variant &pTipo) override;

    TPNEdit *Ed_ID = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;

protected:
    void CopiarFiltros() override;
    // The saved type, with the description of the last search.
    void FiltrarPorId(const Variant &pId) override;
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();

    TCns_Evento *FCns = nullptr;
    TCad_Evento *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Evento> fCad_Evento;
