#pragma once
// The thirteen alert handlers of this program, one per type it shows (type 30 has none: its
// click shows the text window).

#include "services/T_AlertConfig.h"

#define CALDRIX_ALERT_HANDLER(Nome)                                                                          \
    class Nome : public T_AlertConfig {                                                                      \
    public:                                                                                                  \
        Nome();                                                                                              \
    };

CALDRIX_ALERT_HANDLER(TAlrt_Acompanhamento)
CALDRIX_ALERT_HANDLER(TAlrt_Interacao)
CALDRIX_ALERT_HANDLER(TAlrt_NovaTarefa)
CALDRIX_ALERT_HANDLER(TAlrt_NovoTeste)
CALDRIX_ALERT_HANDLER(TAlrt_ErroRequisicao)
CALDRIX_ALERT_HANDLER(TAlrt_NovoSuporte)
CALDRIX_ALERT_HANDLER(TAlrt_NovaTarefaSuporte)
CALDRIX_ALERT_HANDLER(TAlrt_TarefaLiberada)
CALDRIX_ALERT_HANDLER(TAlrt_Generico)
CALDRIX_ALERT_HANDLER(TAlrt_ContaLiquidadaOrcamento)
CALDRIX_ALERT_HANDLER(TAlrt_NovaSugestao)
CALDRIX_ALERT_HANDLER(TAlrt_Agenda)
CALDRIX_ALERT_HANDLER(TAlrt_NotificacaoPendente)

#undef CALDRIX_ALERT_HANDLER
