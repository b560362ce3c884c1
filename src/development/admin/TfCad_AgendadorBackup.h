#pragma once
// The backup-schedule screen ("Tarefa" > "Agendamento de Backup"): backups found by customer and
// status; a new one asks for the customer, the expected time and the justification. A backup
// the service has taken is shown but neither edited nor deleted.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_AgendaBackup;
class TCns_AgendadorBackup;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfCad_AgendadorBackup : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_AgendadorBackup(QWidget *pParent = nullptr);
    ~TfCad_AgendadorBackup() override;

    TPNEdit *Ed_Cliente = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNLabel *DBLbl_Protocolo = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNEdit *DBEd_Cliente = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNEdit *DBEd_DataHoraPrevisao = nullptr;
    TPNMemo *DBMemo_Justificativa = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataHoraSolicitacao = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void RecusarSeTomado();

    TCns_AgendadorBackup *FCns = nullptr;
    TCad_AgendaBackup *FCad = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_AgendadorBackup> fCad_AgendadorBackup;
