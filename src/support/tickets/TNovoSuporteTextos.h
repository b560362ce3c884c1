#pragma once
// The coded columns of a ticket and of the lists over tickets: the enumerations stored as
// their ordinals and the texts they show and accept. The ticket record and every ticket
// query bind them through Ligar, so a state reads the same on every screen.

#include <QString>
#include <QStringList>

class TDataSet;
class TField;

enum class TNovoSuporteStatus : quint8 {
    NvSupSt_EmAtendimento,
    NvSupSt_EmEspera,
    NvSupSt_Aguardando,
    NvSupSt_Finalizado,
    NvSupSt_SemSolucao
};
enum class TSuporteTipo : quint8 {
    SupTp_Suporte,
    SupTp_SuporteExterno,
    SupTp_SuporteInterno,
    SupTp_TarefaSuporte,
    SupTp_SuporteExternoManual
};
// -1 (not chosen) is stored while the contact channel is open.
enum class TSuporteContatado : qint8 {
    TSupCtt_Nenhum = -1,
    TSupCtt_Telefone,
    TSupCtt_WhatsApp,
    TSupCtt_Skype,
    TSupCtt_Email,
    TSupCtt_Interno
};
enum class TAtendimentoTipo : quint8 { AtendTp_Normal, AtendTp_Preferencial };
enum class TTipoSistemaTipo : quint8 { TpSisTp_Generico, TpSisTp_Especifico };

namespace TNovoSuporteTextos {

// "Em Atendimento", "Em Espera", "Atendimento Pausado", "Finalizado", "Sem Solução".
const QStringList &Status();
// "Suporte", "Suporte Externo", "Suporte Interno", "Tarefa Suporte", "Suporte Externo Manual".
const QStringList &Tipos();
// "Telefone", "WhatsApp", "Skype", "Email", "Interno"; -1 shows the empty text.
const QStringList &Contatos();

// The text of a coded column's value: empty for a null, for a code outside its table and for
// the contact channel -1. False when pCampo is no coded ticket column.
bool Texto(const TField &pCampo, QString &pTexto);
// Stores the code of pTexto: its position in the column's texts, -1 for a text outside them
// ("S"/"N" for "Sim"/"Não", any other text leaving the flag as it was); the empty text clears
// the field. False when pCampo is no coded ticket column.
bool Codigo(TField &pCampo, const QString &pTexto);
// Binds Texto and Codigo to every coded column pDataSet has: STATUS, TIPO_SUPORTE, GRAU,
// CONTATADO_POR, CHK_REPLICACAO, REPLICACAO_FRANQUIA, LKP_TIPO_ATENDIMENTO, LKP_TIPO_SISTEMA.
void Ligar(TDataSet &pDataSet);

} // namespace TNovoSuporteTextos
