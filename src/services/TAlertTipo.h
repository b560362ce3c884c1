#pragma once
// The alert types: what an alert is about, the database event that announces it, the product
// lines that receive and show it and its default texts. The rows of the house's other product
// lines carry only what this program relies on: no texts and no event name, so nothing
// subscribes to them; the first sixteen show their icon, and two invoice notices are exempt
// from every switch.

#include "core/TTipoComumEnums.h"

#include <QList>
#include <QString>

#include <array>

// Stored as TIPO in ALERTA and ALRT_REGISTRO_TOPICO: the order is the stored one.
enum TAlertTipo : quint8 {
    TAlrTp_Outro00,
    TAlrTp_Outro01,
    TAlrTp_Outro02,
    TAlrTp_Outro03,
    TAlrTp_Outro04,
    TAlrTp_Outro05,
    TAlrTp_Outro06,
    TAlrTp_Outro07,
    TAlrTp_Outro08,
    TAlrTp_Outro09,
    TAlrTp_Outro10,
    TAlrTp_Outro11,
    TAlrTp_Outro12,
    TAlrTp_Outro13,
    TAlrTp_Outro14,
    TAlrTp_Outro15,
    /* 16 */ TAlrTp_Acompanhamento,
    TAlrTp_Outro17,
    TAlrTp_Outro18,
    TAlrTp_FaturaIsenta19,
    TAlrTp_FaturaIsenta20,
    /* 21 */ TAlrTp_Interacao,
    TAlrTp_NovaTarefa,
    TAlrTp_NovoTeste,
    TAlrTp_ErroRequisicao,
    TAlrTp_NovoSuporte,
    TAlrTp_NovaTarefaSuporte,
    TAlrTp_TarefaLiberada,
    /* 28 */ TAlrTp_Outro28,
    TAlrTp_Generico,
    TAlrTp_RelatorioGerado,
    TAlrTp_NovoLayout,
    TAlrTp_ContaLiquidadaOrcamento,
    TAlrTp_NorviaCliente,
    /* 34 */ TAlrTp_Outro34,
    TAlrTp_Outro35,
    TAlrTp_NovaSugestao,
    /* 37 */ TAlrTp_Outro37,
    TAlrTp_Outro38,
    TAlrTp_Outro39,
    TAlrTp_Outro40,
    TAlrTp_Outro41,
    TAlrTp_Outro42,
    TAlrTp_Outro43,
    TAlrTp_Outro44,
    TAlrTp_Outro45,
    TAlrTp_Outro46,
    TAlrTp_Outro47,
    /* 48 */ TAlrTp_Agenda,
    TAlrTp_NovoAgendamento,
    TAlrTp_NotificacoesPendentes,
    /* 51 */ TAlrTp_Outro51,
    TAlrTp_Outro52,
};

inline constexpr int kAlertTipoCount = 53;
// What a search for a type by its event name answers when no type has it.
inline constexpr int kAlertTipoNenhum = 255;

// Kinds of a generic notice, the key "tipo" of its payload.
enum TAlertTipoEnvio : quint8 { TAlrTpEnvio_Texto, TAlrTpEnvio_Imagem, TAlrTpEnvio_Link };
QString AlertTipoEnvioTexto(TAlertTipoEnvio pTipo);

struct TAlertTipoInfo {
    int Tipo = 0;
    QString Caption;
    QString Titulo;
    QString Mensagem;
    QList<TTipoModuloSistema> Sistemas;
    // Class name of the type's screen, whose permission opens the topic; may be empty.
    QString Classe;
    // Database event name, also ALERTA.CHAVE_ALERTA; empty for the other product lines' rows.
    QString Evento;
    bool ExibeIcone = false;
};

// All 53 rows, indexed by the type.
const std::array<TAlertTipoInfo, kAlertTipoCount> &AlertTipoInfo();

// The system codes of the product lines (2001 for this program).
QList<int> CodigosSistema(const QList<TTipoModuloSistema> &pSistemas);
// The type is received and shown by the program of system code pSistema.
bool AlertTipoAplica(int pTipo, int pSistema);
// The two invoice notices that no switch turns off.
bool AlertTipoIsento(int pTipo);
// The first type whose event name is exactly pEvento; kAlertTipoNenhum when none has it.
int BuscarTipo(const QString &pEvento);
