#pragma once
// The layout kinds of SYS_RELATORIO_ITEM.MODELO: the text each kind shows in every kind box,
// which is also the name of its kind folder, and the group that decides which dialog lists it.
// Kind 0 ("Todos") marks a layout usable for any kind.

#include "core/TTipoComumEnums.h"

#include <QList>
#include <QString>

CALDRIX_STORED_ENUM(TRelatorioDinamicoGrupo, quint8, TRDinGrp_Nenhum, TRDinGrp_Documentos, TRDinGrp_Etiquetas,
    TRDinGrp_RelatorioDinamico, TRDinGrp_Cobranca, TRDinGrp_Cozinha)

QString TextoModelo(TRelatorioDinamicoModelo pModelo);
TRelatorioDinamicoGrupo GrupoModelo(TRelatorioDinamicoModelo pModelo);
// The kind whose text is exactly pTexto (letter case included) goes into pModelo; a text that
// matches none leaves pModelo as it was and answers false.
bool ModeloPorTexto(const QString &pTexto, TRelatorioDinamicoModelo &pModelo);
// The kinds of one group, in ordinal order.
QList<TRelatorioDinamicoModelo> ModelosDoGrupo(TRelatorioDinamicoGrupo pGrupo);
